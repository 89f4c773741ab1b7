#pragma once

#include "game/narrative/controllers/NInteractionControllerBase.hpp"

namespace trovelle {

/// Starts an activity's conversation when it is tapped.
class NInteractionController : public NInteractionControllerBase {
public:
    void OnPointerClick(engine::PointerEvent& event) override;

protected:
    void CallFlowChartWithInitBlock() { CallFlowChartWithStartingBlockName("Init"); }
    void CallFlowChartWithStartingBlockName(std::string_view blockName);
    /// Ends whatever conversation ran last, and makes this one's the last.
    void CleanFlowchartBlocksAndSayDialogues();

private:
    DESCRIBED(NInteractionController);
};

} // namespace trovelle
