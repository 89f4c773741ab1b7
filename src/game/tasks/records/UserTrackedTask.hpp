#pragma once

#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace trovelle {

/// The saved task list, and what keeps tasks and neighbours from repeating.
class UserTrackedTask {
public:
    /// After this the day's tasks are handed out anew.
    engine::DateTime ReloadDate() const;
    void SetReloadDate(engine::DateTime date);
    engine::DateTime DateNotify() const;
    void SetDateNotify(engine::DateTime date);

    std::vector<TaskRecord> ActiveTask;
    std::vector<std::string> storyTaskOwners;
    std::vector<std::string> usedTask;
    std::vector<std::string> usedNeighbors;

private:
    // Reading an empty one writes the minimum date.
    mutable std::string dateReloadTaks;
    mutable std::string dateNotify;

    DESCRIBED(UserTrackedTask);
};

} // namespace trovelle
