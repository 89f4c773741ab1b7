/*
 * Takes a neighbour's task from being handed out to its completion or refusal. Accepting,
 * completing and refusing each find the record by task and neighbour, return without change if its
 * status does not allow the step, set the new status before the task type's hook runs, and then
 * save. What a task listens to hangs on one TaskWatch per neighbour, kept in `watches`. Beginning
 * a watch ends the neighbour's earlier one, so listeners do not pile up. Completion ends the watch
 * for good, while refusal and resuming begin a new one.
 */
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/TaskNotifyPopup.hpp"

namespace trovelle {
namespace {

/// Up to this level, a neighbour's first cooldown of the day is the shortest.
constexpr int lastBeginnerLevel = 2;

void Report(const std::string& event, const std::string& neighborID, const std::string& taskType) {
    QoAnalytics::Send(event, {{"NeighborID", neighborID}, {"TaskType", taskType}});
}

void AddOnce(std::vector<std::string>& list, const std::string& entry) {
    if (std::ranges::count(list, entry) == 0) {
        list.push_back(entry);
    }
}

} // namespace

void NeighborTaskManager::CreateTask(const ActivitiesBehaviour::TaskBehaviour& entry,
                                     const std::string& neighborID, const std::string& activityID,
                                     BehaviourType behaviourType, bool forceStory, bool isTutorial) {
    const auto type = GetTaskData(entry.taskID);
    if (!type) {
        Log::Error("There is no task type {}", entry.taskID);
        return;
    }
    const auto task = std::make_shared<NeighborTrackeableTask>();
    task->ID = entry.taskID;
    task->NeighborID = neighborID;
    task->ActivityID = activityID;
    // Text is stored bare and anything else as its JSON dump, so that a reader such as the task
    // card can parse an object or a list again.
    task->Value = entry.Value.IsText() ? entry.Value.AsText() : entry.Value.Dump();
    task->Goal = 1;
    task->autoAccept = entry.AutoAccept;
    task->behaviourType = behaviourType;
    task->isTutorial = isTutorial;
    // The count has to be read before the neighbour's old records are erased below; otherwise a
    // replaced task would lose its place in the cooldown table. With no earlier record, a player
    // at level 3 starts at 1, which makes StartCooldown pass over row 0 when the table has more
    // rows.
    if (const TaskRecord previous = GetTrackerTaskFromNeighbor(neighborID)) {
        task->cooldownUses = previous->cooldownUses;
    } else if (MirelGameManager::BalanceManager()->PlayerCurrentLevel() > lastBeginnerLevel) {
        task->cooldownUses = 1;
    }
    std::erase_if(trackedTaskSave.ActiveTask, [&](auto each) { return each->NeighborID == neighborID; });
    trackedTaskSave.ActiveTask.push_back(task);

    // The watch is renewed before the hook runs, because BeginWatch ends whatever the neighbour's
    // watch held. Anything OnCreateTask hung on it earlier would be ended at once.
    BeginWatch(task);
    type->OnCreateTask(task);
    NoteHandedOut(*task, forceStory);
    SaveProgress();
    Report("NeighborTask_Recived", neighborID, activityID);
    if (entry.AutoAccept) {
        AcceptTask(task->ID, neighborID);
    }
    MirelGameManager::TaskNotifyPopup()->ShowTaskStatus(task, true);
}

// Each list starts over while there are still enough others left to choose from.
void NeighborTaskManager::NoteHandedOut(const NeighborTrackeableTask& task, bool forceStory) {
    auto& saved = trackedTaskSave;
    if (GetTaskData(task.ID)->Type == TaskType::Random) {
        Log::Info("Create Task Random {}", task.ID);
        AddOnce(saved.usedTask, task.ID);
    }
    const auto randomTaskCount =
        std::ranges::count_if(tasks, [](auto type) { return type->Type == TaskType::Random; });
    // With 10 random types and a maxNumberTask of 3, the seventh entry empties the list, the type
    // just added included. If maxNumberTask is no smaller than the number of random types, the
    // list is emptied on every call. std::ssize keeps the comparison signed, so a negative limit
    // works too.
    if (std::ssize(saved.usedTask) >= randomTaskCount - maxNumberTask) {
        saved.usedTask.clear();
    }
    AddOnce(saved.usedNeighbors, task.NeighborID);
    const int neighborCount = MirelGameManager::NeighborsManager()->NeighborsCount();
    // The comparison is strict here: with 10 neighbours and a maxNumberTask of 3, seven entries
    // stay and the eighth empties the list.
    if (std::ssize(saved.usedNeighbors) > neighborCount - maxNumberTask) {
        saved.usedNeighbors.clear();
    }
    if (forceStory) {
        // Added without a check for duplicates. StoryOwnerCount is the length of this list, so a
        // second forced story from the same neighbour also counts towards forceStoryCount.
        saved.storyTaskOwners.push_back(task.NeighborID);
    }
}

// Checks the type as well as the record, so callers that get a record back may use
// GetTaskData(taskID) without testing it.
TaskRecord NeighborTaskManager::RequireTask(std::string_view taskID, std::string_view neighborID) const {
    const TaskRecord task = GetTrackerTask(taskID, neighborID);
    if (!task || !GetTaskData(taskID)) {
        Log::Error("Fail to obtain task progress by {} from ID {}", neighborID, taskID);
        return nullptr;
    }
    return task;
}

void NeighborTaskManager::AcceptTask(std::string_view taskID, std::string_view neighborID) {
    const TaskRecord task = RequireTask(taskID, neighborID);
    if (!task || task->IsAccepted() || !task->IsOpen()) {
        return;
    }
    task->status = StatusTask::Accepted;
    GetTaskData(taskID)->OnAcceptTask(task);
    SaveProgress();
    Report("NeighborTask_Accepted", task->NeighborID, task->ID);
    MirelGameManager::TaskNotifyPopup()->ShowTaskStatus(task, true);
}

void NeighborTaskManager::ComplateTask(std::string_view taskID, std::string_view neighborID,
                                       float rewardDelay) {
    const TaskRecord task = RequireTask(taskID, neighborID);
    if (!task || !task->IsOpen()) {
        return;
    }
    // A task can be completed without having been accepted. Its acceptance is then reported first,
    // and the test has to come before the status is overwritten.
    if (!task->IsAccepted()) {
        Report("NeighborTask_Accepted", task->NeighborID, task->ID);
    }
    task->status = StatusTask::Completed;
    GetTaskData(taskID)->OnCompleteTask(task, rewardDelay);
    EndWatch(task->NeighborID);
    task->isTutorial = false;
    StartCooldown(*task);
    // Once the rest has begun, so that the notice counts it down rather than go on asking for what is done.
    onUpdateTask->Raise(task);
    SaveProgress();
    Report("NeighborTask_Complated", task->NeighborID, task->ID);
}

// The row is clamped to the table, so the last cooldown repeats. With 4 rows, a count of 0 uses
// row 0 and becomes 1, while a count of 4 uses row 3 and stays 4. The table needs at least one
// row, since std::clamp requires an upper bound not below the lower one.
void NeighborTaskManager::StartCooldown(NeighborTrackeableTask& task) const {
    const RefreshTask& cooldowns = MirelGameManager::BalanceManager()->RefreshTask();
    const int row = std::clamp(task.cooldownUses, 0, cooldowns.Count() - 1);
    task.cooldownUses = row + 1;
    task.SetCooldownEndTime(NTimeManager::CurrentTime().AddSeconds(cooldowns[row].timeSeconds));
}

void NeighborTaskManager::RejectTask(std::string_view taskID, std::string_view neighborID) {
    const TaskRecord task = RequireTask(taskID, neighborID);
    if (!task || !task->IsOpen()) {
        return;
    }
    task->status = StatusTask::Rejected;
    GetTaskData(taskID)->OnRejectedTask(task);
    // The status is already Rejected here, so the type's Listen sees a refused task. Whatever
    // OnRejectedTask hung on the old watch ends with it.
    BeginWatch(task);
    SaveProgress();
    onUpdateTask->Raise(task);
}

void NeighborTaskManager::ResumeTask(std::string_view taskID, std::string_view neighborID,
                                     StatusTask status) {
    if (status == StatusTask::Completed) {
        return;
    }
    const TaskRecord task = RequireTask(taskID, neighborID);
    if (!task) {
        Log::Error("FAIL TO RESUME TASKS");
        return;
    }
    engine::Guarded("FAIL TO RESUME TASKS", [&] {
        // The caller's status replaces the record's own before Listen and OnResumeTask see it.
        // Nothing is saved in this method.
        task->status = status;
        BeginWatch(task);
        GetTaskData(taskID)->OnResumeTask(task);
        MirelGameManager::TaskNotifyPopup()->ShowResumed(task);
    });
}

Ref<TaskWatch> NeighborTaskManager::WatchOf(const NeighborTrackeableTask& task) {
    // The index operator adds an empty entry for a new neighbour, which is filled just below. The
    // map stays the owner; callers get a reference that lasts until EndWatch.
    auto& watch = watches[task.NeighborID];
    if (!watch) {
        watch = std::make_unique<TaskWatch>();
    }
    return watch.get();
}

void NeighborTaskManager::BeginWatch(const TaskRecord& task) {
    EndWatch(task->NeighborID);
    const auto type = GetTaskData(task->ID);
    if (!type) {
        return;
    }
    type->Listen(task);
    // A giver who is not in this zone has no controller. The type still listens, and only the
    // preparation of the conversation is left out.
    if (const auto giver = MirelGameManager::NeighborsManager()->GetNeighborController(task->NeighborID)) {
        giver->onInteraction.Add(WatchOf(*task),
                                 [this, task](const std::string&) { PrepareFlowchart(*task); });
    }
}

void NeighborTaskManager::EndWatch(const std::string& neighborID) {
    // The watch leaves the map before its listeners are told, so a WatchOf call made from onEnd
    // gets a new watch, not the one that is ending. `ended` keeps the old one alive until both
    // calls are done. Without an entry nothing happens.
    if (const auto ended = watches.extract(neighborID)) {
        ended.mapped()->GiveBackAllTaps();
        ended.mapped()->onEnd.Raise();
    }
}

// Neighbours share conversations, so the variables are written anew for each.
Ref<ZeltFlowchart> NeighborTaskManager::PrepareFlowchart(const NeighborTrackeableTask& task) const {
    const auto giver = MirelGameManager::NeighborsManager()->GetNeighborController(task.NeighborID);
    const auto talk = giver && giver->CurrentTask() ? giver->CurrentTask()->Flowchart() : nullptr;
    if (talk) {
        talk->SetStringVariable("NeighborID", task.NeighborID);
        talk->SetStringVariable("TaskID", task.ID);
        GetTaskData(task.ID)->FillFlowchart(task, *talk);
    }
    return talk;
}

} // namespace trovelle
