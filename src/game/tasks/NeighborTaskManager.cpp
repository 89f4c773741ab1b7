/*
 * Keeps the task records, the feed's posts and the watches on open tasks. Awake loads the kinds of
 * task; Initilize then reads the saved state, begins a new day or continues the current one,
 * starts the watches and announces the reload. Records are shared pointers, so a change made
 * through one shows in the list at once, but it is stored only when SaveProgress runs. Lookups
 * that find nothing return null or a fallback value and do not throw.
 */
#include "game/tasks/NeighborTaskManager.hpp"

#include <set>

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {
namespace {

auto AllTaskTypes() {
    return engine::Assets::LoadAll<NeighborTaskBase>("Tasks");
}

const engine::ValidationRule oneAssetAKind("task types", [](engine::Problems& problems) {
    std::set<NeighborTaskID> served;
    for (const auto type : AllTaskTypes()) {
        // The first asset with an ID goes in; each later one is refused by the set and reported
        // with its path.
        if (!served.insert(type->ID).second) {
            problems.Add("{} is the second asset for {}", type->Path(), type->Key());
        }
    }
});

const engine::NameCheck taskNames(engine::AssetKind{"task"}, [](const std::string& name) {
    return std::ranges::any_of(AllTaskTypes(), [&](auto type) { return type->Key() == name; });
});

} // namespace

DESCRIBE(NeighborTaskManager, Component) {
    type.Field("trackedTaskVar", &NeighborTaskManager::trackedTaskVar).Required();
    type.Field("trackedFacePlaceVar", &NeighborTaskManager::trackedFacePlaceVar).Required();
    type.Field("maxNumberTask", &NeighborTaskManager::maxNumberTask);
    type.Field("maxRandomStory", &NeighborTaskManager::maxRandomStory);
    type.Field("forceStoryCount", &NeighborTaskManager::forceStoryCount);
    type.Field("randomPostCount", &NeighborTaskManager::randomPostCount);
}

Ref<NeighborTaskManager> MirelGameManager::NeighborTaskManager() {
    return OneInScene<trovelle::NeighborTaskManager>();
}

void NeighborTaskManager::Awake() {
    // GetTaskData searches this list, so it finds no kind before this has run.
    tasks = AllTaskTypes();
}

void NeighborTaskManager::Initilize() {
    // The loop relies on EndWatch taking the entry out of the map, and asks for begin() afresh
    // because the old iterator may then be gone. Old watches end first, as the records they follow
    // are about to be replaced.
    while (!watches.empty()) {
        EndWatch(watches.begin()->first);
    }
    trackedTaskSave = trackedTaskVar.Load();
    const auto posts = trackedFacePlaceVar.TryLoad();
    // Posts that cannot be read, as a stranger's kept copy may hold, are drawn again rather than leave the
    // feed empty until the next day.
    const bool postsLost = !posts && !trackedFacePlaceVar.ToString().empty();
    trackerFacePlaceSave = posts.value_or(UserTrackerPosts());
    // Null entries go before anything below looks inside a record.
    std::erase(trackedTaskSave.ActiveTask, nullptr);
    std::erase(trackerFacePlaceSave.currentPost, nullptr);
    // At the reload date exactly it is still the old day; only a later time begins a new one.
    if (NTimeManager::CurrentTime() > trackedTaskSave.ReloadDate()) {
        BeginNewDay();
    } else {
        ContinueDay();
        if (postsLost) {
            GenerateFacePost();
        }
    }
    // Watches come after the day's step, which may remove records, so that none is begun for a
    // task about to go.
    for (const TaskRecord& task : trackedTaskSave.ActiveTask) {
        if (task->IsOpen()) {
            BeginWatch(task);
        }
    }
    // Raised last, so that listeners find the records, posts and watches in place.
    onReloadTasks->Raise();
}

void NeighborTaskManager::BeginNewDay() {
    // Stories and tutorial tasks outlast the day. The rest go before new turns are handed out,
    // which frees their places under the limit.
    std::erase_if(trackedTaskSave.ActiveTask, [](const TaskRecord& task) {
        return task->behaviourType != BehaviourType::Story && !task->isTutorial;
    });
    const engine::DateTime now = NTimeManager::CurrentTime();
    // The reload falls at the start of the next day, but the notice a full day from now: at 15:00
    // they are 9 and 24 hours away.
    trackedTaskSave.SetReloadDate(now.Date().AddDays(1));
    trackedTaskSave.SetDateNotify(now.AddDays(1));
    MirelGameManager::FurnitureDatabaseManager()->RemoveQuestFurniture(0, true);
    GenerateNewTask();
    GenerateFacePost();
}

void NeighborTaskManager::ContinueDay() {
    for (const TaskRecord& task : trackedTaskSave.ActiveTask) {
        // A completed task waits out its cooldown before it is pending again, while a rejected one
        // is back to received at once.
        if (task->status == StatusTask::Completed && !task->IsOnCooldown()) {
            task->status = StatusTask::Pending;
        } else if (task->status == StatusTask::Rejected) {
            task->status = StatusTask::Received;
        }
    }
}

void NeighborTaskManager::GenerateNewTask() {
    // This refers to the roster's own list, so the shuffle reorders that too. When places are
    // short, the order decides who gets one.
    auto& neighbors = MirelGameManager::NeighborsManager()->UserNeighbords().neighbors;
    engine::Random::Shuffle(neighbors);
    for (const auto& neighbor : neighbors) {
        if (neighbor->ID == NeighborData::playerID || !CanCreateTask(neighbor->ID)) {
            continue;
        }
        Log::Info("CALL GENERATE TASK BY {}", neighbor->ID);
        const auto turn = std::make_shared<NeighborTrackeableTask>();
        turn->ID = NeighborTrackeableTask::placeholderID;
        turn->ActivityID = NeighborTrackeableTask::placeholderID;
        turn->NeighborID = neighbor->ID;
        turn->status = StatusTask::Pending;
        turn->behaviourType = BehaviourType::Task;
        // The record holds a neighbour's place under placeholder ids. CanCreateTask counts it on
        // the next pass, which is how the limit takes hold: with no story owners, a limit of 3 and
        // one record already there, two neighbours without a record can get a turn.
        trackedTaskSave.ActiveTask.push_back(turn);
    }
    SaveProgress();
}

void NeighborTaskManager::SaveProgress() const {
    trackedTaskVar.Save(trackedTaskSave);
    trackedFacePlaceVar.Save(trackerFacePlaceSave);
}

void NeighborTaskManager::ResetTask() {
    // Ten hours back puts the date in the past, so the next Initilize begins a new day. Nothing is
    // drawn again until then.
    trackedTaskSave.SetReloadDate(NTimeManager::CurrentTime().AddHours(-10));
    SaveProgress();
}

bool NeighborTaskManager::CanCreateTask(std::string_view neighborID) const {
    // A neighbour who already has a record is judged by its status alone; the limit matters only
    // for one without.
    if (const TaskRecord task = GetTrackerTaskFromNeighbor(neighborID)) {
        return task->status == StatusTask::Pending;
    }
    // Story owners take no place: 5 records with 2 owners count as 3, which leaves room under a
    // limit of 4.
    return std::ssize(trackedTaskSave.ActiveTask) - StoryOwnerCount() < maxNumberTask;
}

bool NeighborTaskManager::CanCreateStory() const {
    const auto stories = std::ranges::count(trackedTaskSave.ActiveTask, BehaviourType::Story,
                                            &NeighborTrackeableTask::behaviourType);
    // The owners are taken off here as well, so 3 stories with 1 owner count as 2 and fill a limit
    // of 2.
    return stories - StoryOwnerCount() < maxRandomStory;
}

bool NeighborTaskManager::CanGenerateTypeTask(std::string_view taskID) const {
    return std::ranges::count(trackedTaskSave.usedTask, taskID) == 0;
}

bool NeighborTaskManager::HasActiveTask(std::string_view /*taskID*/) const {
    return std::ranges::any_of(trackedTaskSave.ActiveTask, [](const TaskRecord& task) {
        return (task->ID == "CleanSpot" || task->ID == "WeedsOut") && task->status != StatusTask::Completed;
    });
}

TaskRecord NeighborTaskManager::GetTrackerTaskFromNeighbor(std::string_view neighborID) const {
    const auto& records = trackedTaskSave.ActiveTask;
    // With several records for one neighbour, the first in the list is the one returned.
    const auto found = std::ranges::find(records, neighborID, &NeighborTrackeableTask::NeighborID);
    return found == records.end() ? nullptr : *found;
}

TaskRecord NeighborTaskManager::GetTrackerTask(std::string_view taskID, std::string_view neighborID) const {
    const auto records = GetTrackerAllTaskByType(taskID);
    const auto found = std::ranges::find(records, neighborID, &NeighborTrackeableTask::NeighborID);
    return found == records.end() ? nullptr : *found;
}

std::vector<TaskRecord> NeighborTaskManager::GetTrackerAllTaskByType(std::string_view taskID) const {
    // The list is a copy, so the erasing leaves the saved one whole, but the records in it are the
    // same objects.
    std::vector<TaskRecord> records = trackedTaskSave.ActiveTask;
    std::erase_if(records, [taskID](const TaskRecord& task) { return task->ID != taskID; });
    return records;
}

StatusTask NeighborTaskManager::GetStatusTask(std::string_view taskID, std::string_view neighborID) const {
    const TaskRecord task = GetTrackerTask(taskID, neighborID);
    // A task that has no record reads as rejected, so this cannot tell the two apart.
    return task ? task->status : StatusTask::Rejected;
}

int NeighborTaskManager::returnCurrentStatus(std::string_view taskID, std::string_view neighborID) const {
    const TaskRecord task = GetTrackerTask(taskID, neighborID);
    // A count of 0 is real progress not yet made; -1 means there is no record.
    return task ? task->Current : -1;
}

bool NeighborTaskManager::canComplateTask(std::string_view taskID, std::string_view neighborID) const {
    const TaskRecord task = GetTrackerTask(taskID, neighborID);
    const auto type = GetTaskData(taskID);
    // It takes both a record and a loaded kind; the kind then decides, as it may ask for more than
    // the goal.
    return task && type && type->CanComplete(*task);
}

Ref<NeighborTaskBase> NeighborTaskManager::GetTaskData(std::string_view taskID) const {
    const auto found = std::ranges::find_if(tasks, [taskID](auto type) { return type->Key() == taskID; });
    return found == tasks.end() ? nullptr : *found;
}

engine::DateTime NeighborTaskManager::GetNextTaskTime() const {
    // Starting from now keeps the answer out of the past. The latest cooldown wins: ends in 2 and
    // 5 hours give 5, and with no records the answer is now.
    engine::DateTime latest = NTimeManager::CurrentTime();
    for (const TaskRecord& task : trackedTaskSave.ActiveTask) {
        latest = std::max(latest, task->CooldownEndTime());
    }
    return latest;
}

} // namespace trovelle
