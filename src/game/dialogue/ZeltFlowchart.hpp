#pragma once

#include "engine/flowchart/Flowchart.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The game's flowchart: it can have others under it, and knows whose conversation it is.
class ZeltFlowchart : public engine::Flowchart {
public:
    /// The tap handler, of an activity or a neighbour, that took this flowchart last.
    Ref<Component> OwnerController() const { return ownerController; }
    void SetInteractionController(Ref<Component> owner) { ownerController = owner; }

    const std::vector<Ref<engine::Flowchart>>& ChildFlowcharts() const { return childFlowcharts; }
    /// Gives the child called "Flowchart_" and the id, and starts its "Init" if it has one.
    Ref<engine::Flowchart> ExecuteFlowchartById(int id);
    void StopAllBlocks() override;

    void Validate(engine::Problems& problems) const override;

private:
    std::vector<Ref<engine::Flowchart>> childFlowcharts;
    Ref<Component> ownerController;

    DESCRIBED(ZeltFlowchart);
};

} // namespace trovelle
