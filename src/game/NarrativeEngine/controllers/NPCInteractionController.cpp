/*
 * Hands a tap to the base controller and then runs the flowchart's block "Init". The order matters
 * to whoever changes the base handler, since its work is done before the block starts.
 */
#include "engine/Describe.hpp"
#include "game/NarrativeEngine/controllers/NInteractionController.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"

namespace trovelle {

/// The tap handler of a bystander, who answers every tap.
class NPCInteractionController : public NInteractionController {
public:
    void OnPointerClick(engine::PointerEvent& event) override {
        NInteractionController::OnPointerClick(event);
        DoAdditionalStuff();
    }

private:
    void DoAdditionalStuff() {
        // Without a flowchart, the tap gets the base handling alone.
        if (flowchart) {
            flowchart->ExecuteBlock("Init");
        }
    }

    DESCRIBED(NPCInteractionController);
};

DESCRIBE(NPCInteractionController, NInteractionController) {}

} // namespace trovelle
