/*
 * Runs the inherited tap handling first and then executes the flowchart's Init block on each tap,
 * provided that a flowchart was bound.
 */
#include "engine/Describe.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/controllers/NInteractionController.hpp"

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
        // An activity without a flowchart still gets the inherited handling.
        if (flowchart) {
            flowchart->ExecuteBlock("Init");
        }
    }

    DESCRIBED(NPCInteractionController);
};

DESCRIBE(NPCInteractionController, NInteractionController) {}

} // namespace trovelle
