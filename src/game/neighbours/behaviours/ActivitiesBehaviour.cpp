/*
 * Describes a neighbour's behaviours field by field and answers two questions about them: which
 * spot they could use, and whether they can be taken up now. CanDoActivity combines the tutorial
 * flag, the authored decisions and, for joint behaviours, the state of the partners. FindFreeSpot
 * turns a wish into one query of the activities manager; a decision may call it through the
 * behaviour that it is given.
 */
#include "game/neighbours/behaviours/ActivitiesBehaviour.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

#include "engine/Describe.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/neighbours/behaviours/BaseDecision.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// An empty key means no conversation, so the asset lookup is skipped.
Ref<ZeltFlowchart> FlowchartOf(const std::string& key) {
    return key.empty() ? nullptr : NarrativeAssets::GetActiveFlowchart(key);
}

// A partner is busy while in a joint behaviour, or while holding a tracked task that is not
// Completed; having no task at all counts as free.
bool IsBusy(const ActivitiesBehaviour::CoopBehaviour& partner) {
    if (MirelGameManager::NeighborsManager()
            ->GetOrCreateSave(partner.NeighborID, partner.NeighborName)
            ->isInCoop) {
        return true;
    }
    const auto task = MirelGameManager::NeighborTaskManager()->GetTrackerTaskFromNeighbor(partner.NeighborID);
    return task && task->status != StatusTask::Completed;
}

} // namespace

DESCRIBE(SpotWish) {
    type.Field("Type", &SpotWish::Type);
    type.Field("activityTag", &SpotWish::activityTag);
    type.Field("aceptableMask", &SpotWish::aceptableMask);
    type.Field("NeighboorOwnerID", &SpotWish::NeighboorOwnerID);
    type.Field("ZoneType", &SpotWish::ZoneType);
    type.Field("activityIdentifier", &SpotWish::activityIdentifier);
}

DESCRIBE(ActivitiesBehaviour::TaskBehaviour) {
    type.Field("taskID", &TaskBehaviour::taskID).Required().Names(engine::AssetKind{"task"});
    type.Field("FlowchartId", &TaskBehaviour::FlowchartId).Required().Names(NarrativeAssets::flowchartKey);
    type.Field("Value", &TaskBehaviour::Value);
    type.Field("AutoAccept", &TaskBehaviour::AutoAccept);
}

// As SpotWish is its base, each partner carries a spot wish of its own, apart from the
// behaviour's.
DESCRIBE(ActivitiesBehaviour::CoopBehaviour, SpotWish) {
    type.Field("NeighborName", &CoopBehaviour::NeighborName);
    type.Field("NeighborID", &CoopBehaviour::NeighborID).Required();
    type.Field("overrideInteraction", &CoopBehaviour::overrideInteraction);
    type.Field("useBubble", &CoopBehaviour::useBubble);
}

DESCRIBE(ActivitiesBehaviour, SpotWish) {
    type.Field("Name", &ActivitiesBehaviour::Name).Required();
    type.Field("FlowchartId", &ActivitiesBehaviour::FlowchartId).Names(NarrativeAssets::flowchartKey);
    type.Field("ActivityID", &ActivitiesBehaviour::ActivityID);
    type.Field("priority", &ActivitiesBehaviour::priority);
    type.Field("behaviourType", &ActivitiesBehaviour::behaviourType);
    type.Field("isTutorial", &ActivitiesBehaviour::isTutorial);
    type.Field("randomTask", &ActivitiesBehaviour::randomTask);
    type.Field("decisions", &ActivitiesBehaviour::decisions);
    type.Field("isCoop", &ActivitiesBehaviour::isCoop);
    type.Field("coopNeighbors", &ActivitiesBehaviour::coopNeighbors);
}

// Type picks which one of the three filter fields counts, and the others are ignored: with
// ZoneActivity, NeighboorOwnerID has no effect. LoadActivity searches for nothing, so its result
// is null.
Ref<ActivityItemPivot> SpotWish::FindFreeSpot() const {
    const auto spots = MirelGameManager::NeighborActivitiesManager();
    switch (Type) {
        case ActivitiesBehaviourType::AceptableMask:
            return spots->GetFreeActivityWithTag(activityTag, aceptableMask, activityIdentifier);
        case ActivitiesBehaviourType::NeighborActivity:
            return spots->GetFreeActivityNeighbor(activityTag, NeighboorOwnerID, activityIdentifier);
        case ActivitiesBehaviourType::ZoneActivity:
            return spots->GetFreeActivityZone(activityTag, ZoneType, activityIdentifier);
        case ActivitiesBehaviourType::LoadActivity:
            break;
    }
    return nullptr;
}

Ref<ZeltFlowchart> ActivitiesBehaviour::TaskBehaviour::Flowchart() const {
    return FlowchartOf(FlowchartId);
}

Ref<ZeltFlowchart> ActivitiesBehaviour::Flowchart() const {
    return FlowchartOf(FlowchartId);
}

// The checks stop at the first refusal, so later decisions and the partners may not be asked. An
// empty list of decisions passes, and coopNeighbors is ignored unless isCoop is set. One busy
// partner out of three is enough to refuse.
bool ActivitiesBehaviour::CanDoActivity(const NeighborData& neighbor) const {
    return !isTutorial && std::ranges::all_of(decisions, [&](const auto& decision) {
        return decision->Decide(neighbor, *this);
    }) && (!isCoop || std::ranges::none_of(coopNeighbors, IsBusy));
}

} // namespace trovelle
