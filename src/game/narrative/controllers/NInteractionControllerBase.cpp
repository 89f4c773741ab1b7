/*
 * Receives taps on an activity and ties the activity to the flowchart of its conversation. Init
 * looks the flowchart up by the identifier in the character's data and hands it a pointer back to
 * this controller. It has to run before a subclass uses flowchart. The activity controller and the
 * collider are fetched again at each call, not stored.
 */
#include "game/narrative/controllers/NInteractionControllerBase.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/catalogue/NCharacterActivityData.hpp"
#include "game/narrative/controllers/NActivityController.hpp"

namespace trovelle {

DESCRIBE(NInteractionControllerBase, Component) {
    type.Field("onPointerDown", &NInteractionControllerBase::onPointerDown);
    type.Method("SetInteractionState", &NInteractionControllerBase::SetInteractionState);
}

void NInteractionControllerBase::Init() {
    const std::string identifier = FlowchartIdentifier();
    // Returning here leaves flowchart as it was, so code that uses it must test it first.
    if (identifier.empty()) {
        return;
    }
    flowchart = NarrativeAssets::GetActiveFlowchart(identifier);
    if (flowchart) {
        flowchart->SetInteractionController(this);
    }
}

void NInteractionControllerBase::OnPointerClick(engine::PointerEvent& /*event*/) {
    // This comes before the event, so listeners run after the mark has been cleared.
    CheckForPriorityRemove();
    onPointerDown.Raise();
}

void NInteractionControllerBase::SetInteractionState(bool enabled) {
    if (const auto collider = InteractionCollider()) {
        collider->SetEnabled(enabled);
    }
}

Ref<NActivityController> NInteractionControllerBase::ActivityController() const {
    return GetComponent<NActivityController>();
}

Ref<engine::Collider> NInteractionControllerBase::InteractionCollider() const {
    return GetComponent<engine::Collider>();
}

std::string NInteractionControllerBase::FlowchartIdentifier() const {
    // Data of another kind casts to null, which becomes the empty string that stops Init.
    const auto activity = ActivityController()->Data().As<NCharacterActivityData>();
    return activity ? activity->FlowchartId() : "";
}

void NInteractionControllerBase::CheckForPriorityRemove() const {
    const auto& rules = ActivityController()->Data()->ExclusionDependencies();
    if (rules.priorityRemoveTrigger == ActivityPriorityRemoveTrigger::Interaction) {
        rules.SetAppearDateRecentlyChanged(false);
    }
}

} // namespace trovelle
