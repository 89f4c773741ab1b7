#pragma once

#include <memory>

#include "engine/base/Json.hpp"
#include "game/Common.hpp"
#include "game/neighbours/behaviours/BehaviourType.hpp"
#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"

namespace trovelle {

class ActivityItemPivot;
class BaseDecision;
class NeighborData;
class ZeltFlowchart;

/// How a spot is searched: not at all, by who may use it, by its owner, or by its part of the town.
NAMED_ENUM(ActivitiesBehaviourType, LoadActivity, AceptableMask, NeighborActivity, ZoneActivity);

/// Where a neighbour would like to be, and in which pose.
struct SpotWish {
    /// Empty when no spot fits.
    Ref<ActivityItemPivot> FindFreeSpot() const;

    ActivitiesBehaviourType Type = ActivitiesBehaviourType::LoadActivity;
    ActivityTag activityTag = ActivityTag::None;
    AceptableMask aceptableMask = AceptableMask::None;
    std::string NeighboorOwnerID;
    ActivityZoneType ZoneType = ActivityZoneType::None;
    /// The spot that is preferred among those that fit.
    std::string activityIdentifier;

    DESCRIBED(SpotWish);
};

/// One thing that a neighbour may be doing: the spot, the conversation, and the tasks that it hands out.
struct ActivitiesBehaviour : SpotWish {
    struct TaskBehaviour {
        Ref<ZeltFlowchart> Flowchart() const;

        /// The name of a NeighborTaskID.
        std::string taskID;
        std::string FlowchartId;
        /// The first value of the task's record: a text, or an object that is kept as its JSON.
        engine::Json Value = "";
        bool AutoAccept = false;

        DESCRIBED(TaskBehaviour);
    };

    /// A partner in a joint behaviour.
    struct CoopBehaviour : SpotWish {
        std::string NeighborName;
        std::string NeighborID;
        /// A tap on the partner runs the block "CoopInteraction" of the task.
        bool overrideInteraction = false;
        bool useBubble = false;

        DESCRIBED(CoopBehaviour);
    };

    /// Empty when it has none of its own.
    Ref<ZeltFlowchart> Flowchart() const;
    bool CanDoActivity(const NeighborData& neighbor) const;

    /// Saved with a task, to find the behaviour again; unique among those of one neighbour.
    std::string Name;
    std::string FlowchartId;
    std::string ActivityID;
    /// Its weight in the choice is one more than this.
    int priority = 0;
    BehaviourType behaviourType = BehaviourType::Random;
    /// It is never chosen, only loaded by name.
    bool isTutorial = false;
    std::vector<TaskBehaviour> randomTask;
    /// All of them must hold.
    std::vector<std::shared_ptr<BaseDecision>> decisions;
    bool isCoop = false;
    std::vector<CoopBehaviour> coopNeighbors;

    DESCRIBED(ActivitiesBehaviour);
};

} // namespace trovelle
