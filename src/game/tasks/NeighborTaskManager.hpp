#pragma once

#include <map>

#include "game/core/save/SavedRecord.hpp"
#include "game/neighbours/behaviours/ActivitiesBehaviour.hpp"
#include "game/phone/feed/UserTrackerPosts.hpp"
#include "game/tasks/TaskWatch.hpp"
#include "game/tasks/records/UserTrackedTask.hpp"

namespace trovelle {

class NeighborTaskBase;

/// Owns the neighbours' tasks and the day's feed posts. Every change of a task's status goes through it.
class NeighborTaskManager : public Component {
public:
    /// A record's progress or status has changed.
    static inline Global<Event<TaskRecord>> onUpdateTask;
    /// The records were read again, and a new day may have handed the tasks out anew.
    static inline Global<Event<>> onReloadTasks;

    /// Reads the saves and, on a new day, hands the tasks out anew. It runs in every zone.
    void Initilize();
    void SaveProgress() const;
    /// Makes the next Initilize begin a new day.
    void ResetTask();
    /// Gives neighbours their turn to ask for something today.
    void GenerateNewTask();

    // A task's life (TaskLifecycle.cpp). Without such a record or type, each logs and changes nothing.

    /// It takes the place of the neighbour's other records.
    void CreateTask(const ActivitiesBehaviour::TaskBehaviour& entry, const std::string& neighborID,
                    const std::string& activityID, BehaviourType behaviourType, bool forceStory,
                    bool isTutorial);
    void AcceptTask(std::string_view taskID, std::string_view neighborID);
    /// Pays once, and starts the neighbour's cooldown.
    void ComplateTask(std::string_view taskID, std::string_view neighborID, float rewardDelay);
    void RejectTask(std::string_view taskID, std::string_view neighborID);
    void ResumeTask(std::string_view taskID, std::string_view neighborID, StatusTask status);
    Ref<TaskWatch> WatchOf(const NeighborTrackeableTask& task);
    /// The giver's conversation for the task, with its variables written. Empty in another zone.
    Ref<ZeltFlowchart> PrepareFlowchart(const NeighborTrackeableTask& task) const;

    // Look-ups

    UserTrackedTask& TrackedTaskSave() { return trackedTaskSave; }
    int MaxNumberTask() const { return maxNumberTask; }
    bool CanCreateTask(std::string_view neighborID) const;
    bool CanCreateStory() const;
    bool GenerateStoryTask() const { return StoryOwnerCount() < forceStoryCount; }
    /// False for a kind that was handed out lately.
    bool CanGenerateTypeTask(std::string_view taskID) const;
    /// Whether a clean-up is open, whichever kind is asked about.
    bool HasActiveTask(std::string_view taskID) const;
    /// Null when there is none.
    TaskRecord GetTrackerTaskFromNeighbor(std::string_view neighborID) const;
    TaskRecord GetTrackerTask(std::string_view taskID, std::string_view neighborID) const;
    std::vector<TaskRecord> GetTrackerAllTaskByType(std::string_view taskID) const;
    /// Rejected when there is no such record.
    StatusTask GetStatusTask(std::string_view taskID, std::string_view neighborID) const;
    /// Its progress, or -1.
    int returnCurrentStatus(std::string_view taskID, std::string_view neighborID) const;
    bool canComplateTask(std::string_view taskID, std::string_view neighborID) const;
    Ref<NeighborTaskBase> GetTaskData(std::string_view taskID) const;
    /// When the last cooldown ends; now, if there is none.
    engine::DateTime GetNextTaskTime() const;

    // The social feed (feed/FeedPosts.cpp)

    UserTrackerPosts& TrackerFacePlaceSave() { return trackerFacePlaceSave; }
    void GenerateFacePost();
    /// Pays once.
    void ComplateTrackerPost(const std::string& id);
    std::shared_ptr<UserTrackerPosts::TrackerPost> GetPostSave(const std::string& id) const;
    Ref<FacePlaceBasePostDataAsset> GetPostDataAsset(const std::string& id) const;

private:
    void Awake() override;
    void BeginNewDay();
    void ContinueDay();
    int StoryOwnerCount() const { return static_cast<int>(trackedTaskSave.storyTaskOwners.size()); }

    TaskRecord RequireTask(std::string_view taskID, std::string_view neighborID) const;
    void NoteHandedOut(const NeighborTrackeableTask& task, bool forceStory);
    void StartCooldown(NeighborTrackeableTask& task) const;
    void BeginWatch(const TaskRecord& task);
    void EndWatch(const std::string& neighborID);

    SavedRecord<UserTrackedTask> trackedTaskVar;
    SavedRecord<UserTrackerPosts> trackedFacePlaceVar;
    int maxNumberTask = 0;
    int maxRandomStory = 0;
    int forceStoryCount = 0;
    int randomPostCount = 0;

    std::vector<Ref<NeighborTaskBase>> tasks;
    UserTrackedTask trackedTaskSave;
    UserTrackerPosts trackerFacePlaceSave;
    /// By the giver's id.
    std::map<std::string, std::unique_ptr<TaskWatch>> watches;

    DESCRIBED(NeighborTaskManager);
};

} // namespace trovelle
