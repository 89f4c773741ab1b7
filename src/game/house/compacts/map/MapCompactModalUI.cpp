/*
 * Shows the map's card about one compact and reports when it closes. OpenModalInfo fills in what
 * both looks share, then either writes the unlock terms once or starts a routine that keeps
 * reading the neighbour's task. Each reading ends in ShowTask or ShowWaiting, which switch the
 * same two nodes in opposite ways, so one of them is shown at a time. All closing passes through
 * CloseModal, which hands control back to the opener through its callback.
 */
#include "game/house/compacts/map/MapCompactModalUI.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/map/MapUIPopUp.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/FavourWords.hpp"

namespace trovelle {

namespace {

constexpr double refreshSeconds = 0.25;

} // namespace

DESCRIBE(MapCompactModalUI, Component) {
    using Card = MapCompactModalUI;
    type.Field("title", &Card::title).Required();
    type.Field("compactDescriptions", &Card::compactDescriptions).Required();
    type.Field("compactIcon", &Card::compactIcon).Required();
    type.Field("characterIcon", &Card::characterIcon).Required();
    type.Field("Unlocked", &Card::unlocked).Required();
    type.Field("taskAvailable", &Card::taskAvailable).Required();
    type.Field("taskDisable", &Card::taskDisable).Required();
    type.Field("textTaskInfo", &Card::textTaskInfo).Required();
    type.Field("textTaskTime", &Card::textTaskTime).Required();
    type.Field("taskIcon", &Card::taskIcon).Required();
    type.Field("newTaskIcon", &Card::newTaskIcon).Required();
    type.Field("Locked", &Card::locked).Required();
    type.Field("textLevelRequired", &Card::textLevelRequired).Required();
    type.Field("textCoins", &Card::textCoins).Required();
    type.Field("textShards", &Card::textShards).Required();
    type.Method("GoToCompact", &Card::GoToCompact);
    type.Method("CloseModal", &Card::CloseModal);
}

void MapCompactModalUI::OpenModalInfo(Ref<CompactData> compact, Ref<MapUIPopUp> screen, Callback<> onClose) {
    // The same card serves every compact, so the last opener is told first that its card is gone.
    // This has to come before onCloseModal is set, or the new callback would run at once.
    CloseModal();
    currentCompact = compact;
    mapPopup = screen;
    onCloseModal = std::move(onClose);
    title->SetText(compact->CompactName());
    compactDescriptions->SetText(compact->CompactDescription());
    compactIcon->SetPicture(compact->CompactIcon());
    characterIcon->SetPicture(compact->CharacterIcon());
    unlocked->SetActive(compact->IsUnlocked());
    locked->SetActive(!compact->IsUnlocked());
    SetActive(true);
    if (compact->IsUnlocked()) {
        StartRoutine(FollowTask());
    } else {
        ShowLockedInfo();
    }
}

// Written once for each opening, unlike the task, since none of these figures counts down.
void MapCompactModalUI::ShowLockedInfo() {
    textCoins->SetText(std::to_string(currentCompact->CoinsRewards()));
    textShards->SetText(std::to_string(currentCompact->ShardsRewards()));
    textLevelRequired->SetText(Localization::GetFormat("UI_LevelRequired", currentCompact->LevelRequired()));
}

Task<> MapCompactModalUI::FollowTask() {
    // The loop has no end of its own. It shows the task before it first waits, so the card is
    // filled at once, and a change appears about a quarter of a second later at most.
    while (true) {
        ShowTaskInfo();
        co_await engine::Seconds(refreshSeconds);
    }
}

void MapCompactModalUI::ShowTaskInfo() {
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const TaskRecord task = tasks->GetTrackerTaskFromNeighbor(currentCompact->NeighborID());
    if (!task) {
        ShowWaiting("");
        return;
    }
    // Pending and Completed both count as not open, and the cooldown then decides. Off cooldown,
    // either reads as a new task. On cooldown, Completed shows the time left, while Pending shows
    // the waiting look without a time.
    const bool isOpen = task->status != StatusTask::Pending && task->status != StatusTask::Completed;
    // An open task whose data is not found falls through to the cooldown checks, so TaskLine
    // always has a kind to work with.
    if (const auto kind = isOpen ? tasks->GetTaskData(task->ID) : nullptr) {
        ShowTask(TaskLine(*task, *kind), kind->TaskIcon);
    } else if (!task->IsOnCooldown()) {
        ShowTask(Localization::Get("task_newTask"), newTaskIcon);
    } else if (task->status == StatusTask::Completed) {
        const engine::TimeSpan left = TimerUtils::TimeUntil(task->CooldownEndTime());
        ShowWaiting(Localization::Get("task_nextTask") + " " +
                    LocalizedTimers::GetRemainingTimeForSpan(left));
    } else {
        ShowWaiting("");
    }
}

// The card says of a favour what the notice would: "Buy furniture: 0/2" for one put off stayed at 0/2 while
// the player bought two pieces.
std::string MapCompactModalUI::TaskLine(const NeighborTrackeableTask& task, const NeighborTaskBase& kind) {
    // An offer with no words falls through to the lines below, so that the card does not show an
    // empty one.
    if (const std::string offer = favour_words::Offer(task);
        favour_words::WaitsForAnswer(task, kind) && !offer.empty()) {
        return offer;
    }
    // Once the goal is reached, the count is shown even for a task that was put off.
    if (favour_words::ShowsNothingWhilePutOff(task, kind) && !task.HasReachedGoal()) {
        return Localization::Get("TaskTracker_Declined");
    }
    return engine::Format(kind.TaskNotifyKey(), task.Current, task.Goal);
}

void MapCompactModalUI::ShowTask(const std::string& line, Ref<engine::Picture> icon) {
    taskAvailable->SetActive(true);
    taskDisable->SetActive(false);
    textTaskInfo->SetText(line);
    taskIcon->SetPicture(icon);
}

void MapCompactModalUI::ShowWaiting(const std::string& timeLine) {
    taskAvailable->SetActive(false);
    taskDisable->SetActive(true);
    // An empty line hides the label itself, and the next line with a time brings it back.
    textTaskTime->SetActive(!timeLine.empty());
    textTaskTime->SetText(timeLine);
}

void MapCompactModalUI::GoToCompact() {
    // Travel is asked for first, while the card still stands. The map ignores a second journey,
    // but the card closes either way.
    mapPopup->DoTransitionToCompact(currentCompact->ActivitySceneID());
    CloseModal();
}

void MapCompactModalUI::CloseModal() {
    SetActive(false);
    // The field is emptied before the callback runs, so each callback runs once, and one that
    // opens the card again keeps the new callback it stores. The first opening gets here with
    // nothing stored, so an empty Callback has to be callable.
    std::exchange(onCloseModal, {})();
}

} // namespace trovelle
