#pragma once

#include <memory>

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/neighbours/behaviours/BehaviourType.hpp"
#include "game/tasks/records/NeighborTaskID.hpp"
#include "game/tasks/records/StatusTask.hpp"

namespace trovelle {

/// The saved state of one task that a neighbour has handed out.
struct NeighborTrackeableTask {
    /// The ID of a record that only keeps a neighbour's turn to ask for something today.
    static constexpr std::string_view placeholderID = "None";

    engine::DateTime CooldownEndTime() const;
    void SetCooldownEndTime(engine::DateTime date);
    bool IsOnCooldown() const;
    bool IsActiveTask() const;
    /// Whether it can still be done. A pending record is a placeholder, or has been paid already.
    bool IsOpen() const { return status != StatusTask::Completed && status != StatusTask::Pending; }
    bool IsAccepted() const { return status == StatusTask::Accepted; }
    bool HasReachedGoal() const { return Current >= Goal; }

    /// The name of a NeighborTaskID.
    std::string ID;
    NeighborTaskID tID = NeighborTaskID::BuyFurniture;
    std::string NeighborID;
    /// The name of the behaviour that gave it.
    std::string ActivityID;
    /// The task type's own data, mostly JSON.
    std::string Value;
    int Current = 0;
    int Goal = 0;
    /// The inventory id of what is to be bought.
    int RequestedItem = 0;
    std::vector<int> RequestedItems;
    bool autoAccept = false;
    StatusTask status = StatusTask::Received;
    BehaviourType behaviourType = BehaviourType::Story;
    bool isTutorial = false;
    /// Empty until a cooldown starts; reading it then writes the minimum date.
    mutable std::string cooldownEndTime;
    /// How many cooldowns the neighbour has been through today; each is longer than the last.
    int cooldownUses = 0;

    DESCRIBED(NeighborTrackeableTask);
};

/// A record of the task list. The list is read anew in every zone, so don't keep one past a zone switch.
using TaskRecord = std::shared_ptr<NeighborTrackeableTask>;

} // namespace trovelle
