#include "game/tasks/notice/TaskNotifyPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/widgets/controls/BaseAnimButton.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/shell/time/TimersManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/FavourWords.hpp"

namespace trovelle {
namespace {

constexpr float tickSeconds = 0.25f;
constexpr float focusSeconds = 0.25f;

/// Whether a neighbour may change what they are doing without getting in the player's way.
bool IsFreePlay() {
    return !MirelGameManager::DecorationManager()->IsEditingModeOn() &&
           !MirelGameManager::Instance()->IsChangingZone() && !*NeighborInteractionController::isInteraction;
}

/// False when the giver is in another zone.
bool Renew(NeighborTrackeableTask& task) {
    const auto giver = MirelGameManager::NeighborsManager()->GetNeighborController(task.NeighborID);
    if (giver) {
        task.status = StatusTask::Pending;
        task.isTutorial = false;
        giver->GenerateNewTask();
    }
    return bool(giver);
}

/// A tap finds no one to show while the neighbour rests.
bool Rests(const NeighborTrackeableTask& task) {
    return task.status == StatusTask::Completed && task.IsOnCooldown();
}

/// A favour put off with "Not today" or "Maybe later" is offered again only at the next start of the day, and
/// its giver only chats until then: there is nobody to show for it.
bool PutOff(const NeighborTrackeableTask& task) {
    return task.status == StatusTask::Rejected;
}

/// A record that only keeps its neighbour's turn, whose neighbour is about with a story to tell first: it
/// asks nothing, so it has no type to show, not even on a new day's placeholder, but the neighbour stands
/// with a "!" for the player.
bool WantsAWord(const NeighborTrackeableTask& task) {
    if (task.status != StatusTask::Pending) {
        return false;
    }
    const auto giver = MirelGameManager::NeighborsManager()->GetNeighborController(task.NeighborID);
    return giver && !giver->IsChoosing() && giver->HasStoryToTell();
}

/// How much a record has to show, whenever the notice chooses what to show: a favour taken on most,
/// since the player said yes to it and it may be done anywhere; then, where its giver is about, a favour
/// offered, a rest's countdown, and a word that a neighbour wants, which only an empty notice shows;
/// nothing for one put off, paid or only keeping a turn. Where the zone is left, only a favour taken on,
/// since the others' givers stay behind.
int Standing(const NeighborTrackeableTask& task, bool leaving) {
    if (!leaving && WantsAWord(task)) {
        return 1;
    }
    const auto tasks = MirelGameManager::NeighborTaskManager();
    if (!tasks->GetTaskData(task.ID)) {
        return 0;
    }
    if (task.IsAccepted()) {
        return 4;
    }
    if (leaving || !MirelGameManager::NeighborsManager()->GetNeighborController(task.NeighborID)) {
        return 0;
    }
    if (task.status == StatusTask::Received) {
        return 3;
    }
    return Rests(task) ? 2 : 0;
}

/// A neighbour about whose first talk is still to come has no record at all: nothing is listed for her until
/// her story has been told, yet she stands with a "!" as one who wants a word does, and after "Not today" to
/// another the notice went blank beside her. She is given a record of her own that only keeps her turn and is
/// never listed or saved. Of several, the one the notice already names keeps it, so that the word does not
/// jump about as the view moves; otherwise the one nearest the middle of the view, whom the player most
/// likely sees with her "!".
TaskRecord FirstWord(const TaskRecord& shown) {
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const auto camera = MirelGameManager::CameraController();
    const Vec2 middle = camera ? Vec2(camera->Position()) : Vec2(0);
    Ref<NeighborInteractionController> nearest;
    float nearestDistance = 0;
    for (const auto& neighbor : MirelGameManager::NeighborsManager()->Registered()) {
        if (neighbor->IsChoosing() || !neighbor->HasStoryToTell() ||
            tasks->GetTrackerTaskFromNeighbor(neighbor->ID())) {
            continue;
        }
        if (shown && shown->NeighborID == neighbor->ID() && shown->status == StatusTask::Pending) {
            return shown;
        }
        const float distance = glm::distance(Vec2(neighbor->GetNode().Position()), middle);
        if (!nearest || distance < nearestDistance) {
            nearest = neighbor;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        return nullptr;
    }
    auto turn = std::make_shared<NeighborTrackeableTask>();
    turn->ID = NeighborTrackeableTask::placeholderID;
    turn->ActivityID = NeighborTrackeableTask::placeholderID;
    turn->NeighborID = nearest->ID();
    turn->status = StatusTask::Pending;
    return turn;
}

/// The record with the most to show, the latest of them, as the one last asked for or taken up; failing
/// one, a first word still to come.
TaskRecord UnderWay(bool leaving, const TaskRecord& shown) {
    TaskRecord best;
    int bestStanding = 0;
    for (const TaskRecord& task : MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask) {
        const int standing = Standing(*task, leaving);
        if (standing > 0 && standing >= bestStanding) {
            best = task;
            bestStanding = standing;
        }
    }
    return best || leaving ? best : FirstWord(shown);
}

/// What the notice shows as a record is given to it, at a start, a zone's arrival or a neighbour's choice as
/// at an answer: that record, unless another has more to show, and then the latest of those. So a favour
/// taken on holds the notice against any other's offer or rest, wherever its giver is, and one just taken on,
/// or the last to come back, takes it from another taken on; an offer holds it against a rest.
TaskRecord Chosen(const TaskRecord& given, const TaskRecord& shown) {
    int others = 0;
    for (const TaskRecord& task : MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask) {
        if (task != given) {
            others = std::max(others, Standing(*task, false));
        }
    }
    // A first word to come ranks as any word wanted does.
    if (others == 0 && FirstWord(shown)) {
        others = 1;
    }
    return Standing(*given, false) >= others ? given : UnderWay(false, shown);
}

/// Where the giver and the others about stand, or are going: the view that shows the giver had best show each
/// of them whole or not at all, since at the edge of a crowded view one may find no floor in it to step onto
/// and stay half under a button with her bubble out of sight; and with the feet above the bottom row's
/// buttons, where Orlene had stood at her own place a few pixels below their tops after "Trovelle wants a
/// word" was tapped on a wide phone.
std::vector<engine::Bounds> StandingAbout(const NeighborInteractionController& giver) {
    std::vector<engine::Bounds> figures{StandingRoom::FigureAt(StandingRoom::FeetOf(giver))};
    for (const auto& neighbor : MirelGameManager::NeighborsManager()->Neighbors()) {
        if (neighbor && neighbor.Get() != &giver && neighbor->IsAbout() &&
            neighbor->GetNode().ActiveInHierarchy()) {
            figures.push_back(StandingRoom::FigureAt(neighbor->StandsAt()));
        }
    }
    return figures;
}

} // namespace

DESCRIBE(TaskNotifyPopup, Component) {
    type.Field("progressContainer", &TaskNotifyPopup::progressContainer).Required();
    type.Field("complateContainer", &TaskNotifyPopup::complateContainer).Required();
    type.Field("taskText", &TaskNotifyPopup::taskText);
    type.Field("taskIcon", &TaskNotifyPopup::taskIcon).Required();
    type.Field("timerIcon", &TaskNotifyPopup::timerIcon);
    type.Field("storyIcon", &TaskNotifyPopup::storyIcon);
    type.Field("anim", &TaskNotifyPopup::anim).Required();
    type.Field("baseButton", &TaskNotifyPopup::baseButton).Required();
    type.Method("OnTapNotify", &TaskNotifyPopup::OnTapNotify);
}

Ref<TaskNotifyPopup> MirelGameManager::TaskNotifyPopup() {
    return OneInScene<trovelle::TaskNotifyPopup>();
}

void TaskNotifyPopup::Awake() {
    NeighborTaskManager::onUpdateTask->Add(this, &TaskNotifyPopup::OnUpdateTask);
    MirelGameManager::OnSwitchZone->Add(this, &TaskNotifyPopup::OnSwitchZone);
    NeighborTaskManager::onReloadTasks->Add(this, &TaskNotifyPopup::OnReloadTasks);
    Localization::AddOnLocalizeEvent(*this);
}

void TaskNotifyPopup::OnLocalize() {
    const TaskRecord task = IsShown() ? CurrentTrackable() : nullptr;
    if (task && task->status == StatusTask::Pending) {
        ShowAfterRest();
    } else if (task) {
        ShowTaskStatus(task, false);
    }
}

void TaskNotifyPopup::OnEnable() {
    if (currentTrackable) {
        anim->PlayFrom("Open", 0);
    }
}

TaskRecord TaskNotifyPopup::CurrentTrackable() const {
    return currentTrackable;
}

void TaskNotifyPopup::ShowTaskStatus(TaskRecord task, bool animate) {
    const auto type = MirelGameManager::NeighborTaskManager()->GetTaskData(task->ID);
    if (!type && !WantsAWord(*task)) {
        if (task == currentTrackable) {
            ShowUnderWay(false);
        }
        return;
    }
    // At a relaunch the neighbours come back in any order, and the last had the notice: an offer nobody had
    // made yet stood in place of the favour that the player had taken on.
    if (task != currentTrackable || !IsShown()) {
        if (const TaskRecord chosen = Chosen(task, currentTrackable); chosen != task) {
            if (chosen != currentTrackable || !IsShown()) {
                ShowTaskStatus(chosen, animate);
            }
            return;
        }
    }
    currentTrackable = task;
    // A neighbour who only keeps her turn asks nothing yet; she may have a word to say first.
    if (task->status == StatusTask::Pending) {
        ShowAfterRest();
        return;
    }
    // A favour put off asks nothing of the player until its giver asks again: "Swap a piece of furniture", or
    // her name as one who asks, sent them to a giver who only chats, and the tap showed her without a bubble.
    if (favour_words::ShowsNothingWhilePutOff(*task, *type)) {
        ShowUnderWay(false);
        return;
    }
    const bool coolsDown = Rests(*task);
    SetTappable(!coolsDown && !PutOff(*task));
    if (coolsDown) {
        TimersManager::SetLoopableTimer(tickSeconds, {this, &TaskNotifyPopup::UpdateTimer});
        UpdateTimer();
    } else if (!ShowOffer(*task, *type)) {
        ShowProgress(*task, *type);
    }
    if (animate) {
        anim->PlayFrom("Open", 0);
    }
}

// The neighbours come back in any order, so the last of two alike, both taken on or both offered, would have
// the notice by chance: the latest of them in the list has it, as after a refusal or a journey.
void TaskNotifyPopup::ShowResumed(TaskRecord task) {
    const TaskRecord chosen = UnderWay(false, currentTrackable);
    if (!chosen) {
        ShowTaskStatus(task, true);
    } else if (chosen != currentTrackable || !IsShown()) {
        ShowTaskStatus(chosen, true);
    }
}

// Most favours count only once they are taken on: until then a count could not move with what the player
// does, and "0/2" after two pieces bought reads as if they did not count. "Clear the old terrace" sent the
// player looking for a terrace that nothing clears before the answer, while the tap showed its giver at home.
// The notice sends the player to whoever asks instead, and the count or the errand comes with the answer.
bool TaskNotifyPopup::ShowOffer(const NeighborTrackeableTask& task, const NeighborTaskBase& type) {
    if (!favour_words::WaitsForAnswer(task, type)) {
        return false;
    }
    const std::string offer = favour_words::Offer(task);
    if (!offer.empty()) {
        ShowNotify(offer, type.TaskIcon, false);
    }
    return !offer.empty();
}

void TaskNotifyPopup::ShowProgress(const NeighborTrackeableTask& task, const NeighborTaskBase& type) {
    if (task.HasReachedGoal()) {
        ShowNotify(Localization::Get("Task_Notify_Complated"), type.TaskIcon, true);
    } else {
        ShowNotify(engine::Format(type.TaskNotifyKey(), task.Current, task.Goal), type.TaskIcon, false);
    }
}

// A word wanted takes only an empty notice: a countdown goes on to name its own neighbour's word or favour,
// and a favour, asked or taken on, stays.
void TaskNotifyPopup::ShowWordWanted(TaskRecord task) {
    if (!IsShown() || currentTrackable == task) {
        currentTrackable = task;
        ShowAfterRest();
    }
}

bool TaskNotifyPopup::IsShown() const {
    return baseButton->GetNode().ActiveSelf();
}

void TaskNotifyPopup::ShowNotify(const std::string& text, Ref<engine::Picture> icon, bool completed) {
    baseButton->GetNode().SetActive(true);
    for (const auto label : taskText) {
        label->SetText(text);
    }
    taskIcon->SetPicture(icon);
    taskIcon->GetNode().SetActive(bool(icon));
    progressContainer->SetActive(!completed);
    complateContainer->SetActive(completed);
}

// The plate squashes and sounds under the finger only while a tap on it does something.
void TaskNotifyPopup::SetTappable(bool tappable) {
    baseButton->SetInteractable(tappable);
    if (const auto press = baseButton->GetNode().GetComponent<BaseAnimButton>()) {
        press->SetEnabled(tappable);
    }
}

// A refusal, a rest that ends in nothing to ask or a journey took the notice from the record it showed. Left
// empty, it hid the errands that the player had said yes to, while the phone listed them under way.
void TaskNotifyPopup::ShowUnderWay(bool leaving) {
    Hide();
    if (const TaskRecord task = UnderWay(leaving, currentTrackable)) {
        ShowTaskStatus(task, true);
    }
}

void TaskNotifyPopup::Hide() {
    TimersManager::ClearTimer({this, &TaskNotifyPopup::UpdateTimer});
    baseButton->GetNode().SetActive(false);
}

void TaskNotifyPopup::UpdateTimer() {
    const TaskRecord task = CurrentTrackable();
    if (task && task->status == StatusTask::Pending) {
        ShowAfterRest();
        return;
    }
    if (!task || task->status != StatusTask::Completed) {
        return;
    }
    if (task->IsOnCooldown()) {
        const auto left = TimerUtils::TimeUntil(task->CooldownEndTime());
        ShowNotify(Localization::Get("task_nextTask") + " " + LocalizedTimers::GetRemainingTimeForSpan(left),
                   timerIcon, false);
    } else if (IsFreePlay()) {
        // Out of sight while the neighbour chooses; the timer goes on to learn what they chose.
        baseButton->GetNode().SetActive(false);
        GenerateTask();
        if (task->status != StatusTask::Pending) {
            ShowUnderWay(false);
        }
    }
}

// A favour that is asked shows itself as it is created. A neighbour who has a story to tell first asks for
// none yet, and without a word here the countdown would seem to have ended in nothing.
void TaskNotifyPopup::ShowAfterRest() {
    const auto giver =
        MirelGameManager::NeighborsManager()->GetNeighborController(currentTrackable->NeighborID);
    if (giver && giver->IsChoosing()) {
        return;
    }
    if (!giver || !giver->HasStoryToTell()) {
        ShowUnderWay(false);
        return;
    }
    const bool appears = !IsShown();
    ShowNotify(Localization::GetFormat("Task_Notify_Story", giver->NeighborData()->CharacterName()),
               storyIcon, false);
    // The tap shows who wants the word.
    SetTappable(true);
    if (appears) {
        anim->PlayFrom("Open", 0);
    }
    // The ticks learn when the story has been told: a neighbour who then asks nothing would be named as
    // wanting a word for good.
    if (const Callback<> tick{this, &TaskNotifyPopup::UpdateTimer}; !TimersManager::IsTimerActive(tick)) {
        TimersManager::SetLoopableTimer(tickSeconds, tick);
    }
}

void TaskNotifyPopup::GenerateTask() {
    if (const TaskRecord task = CurrentTrackable(); task && !Renew(*task)) {
        Log::Error("FAIL TO OBTAIN NEIGHBOR FROM TRACKABLE TASK TRACKING");
    }
}

// The view goes to the giver, and a little aside where the avatar or the gift's box would show only in part:
// half a box behind a button is worse than a giver a little off the middle; so, where a view that near has
// them, would another neighbour, who might find no clear floor to step onto there. The giver's bubble pops up
// as well, since a view that already shows them does not move, and the tap would seem to do nothing. While
// the neighbour rests, has had the favour put off until the next day, or thinks of what to ask next, there is
// no favour to show them for; one who has a story to tell first is named on the notice as wanting a word, and
// the tap shows them, wherever the view had gone.
void TaskNotifyPopup::OnTapNotify() {
    if (!currentTrackable || Rests(*currentTrackable) || PutOff(*currentTrackable)) {
        return;
    }
    const auto neighbors = MirelGameManager::NeighborsManager();
    const auto giver = neighbors->GetNeighborController(currentTrackable->NeighborID);
    if (!giver || (currentTrackable->status == StatusTask::Pending && !giver->HasStoryToTell())) {
        return;
    }
    // The litter that lies about too: a crumpled paper left under the Phone button after a tap on a next
    // day's notice is one the player taps the button for.
    const engine::Bounds figure = StandingRoom::FigureAt(StandingRoom::FeetOf(*giver));
    MirelGameManager::CameraController()->Focus(
        PlayerView::Settled(giver->GetNode().Position(), figure, PlayerView::PickupsAbout(),
                            StandingAbout(*giver)),
        focusSeconds);
    giver->Beckon();
}

// Only the record shown: an event for any other, even an old copy of the same neighbour's, is not what shows.
void TaskNotifyPopup::OnUpdateTask(TaskRecord task) {
    if (task == currentTrackable) {
        ShowTaskStatus(task, false);
    }
}

// An accepted task stays up, since it may be done anywhere.
// The list is read anew: the record shown is now its new copy, or, where a new day took it away or put
// another in its place, gone. On an empty notice, as at a start, the latest favour taken on shows at once,
// since its giver may be in another zone and never come to give it back here.
void TaskNotifyPopup::OnReloadTasks() {
    if (!currentTrackable || !IsShown()) {
        ShowUnderWay(true);
        return;
    }
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const TaskRecord task = tasks->GetTrackerTask(currentTrackable->ID, currentTrackable->NeighborID);
    if (!task) {
        ShowUnderWay(false);
        return;
    }
    currentTrackable = task;
    if (task->status == StatusTask::Pending) {
        ShowAfterRest();
    } else {
        ShowTaskStatus(task, false);
    }
}

void TaskNotifyPopup::OnSwitchZone(int zone) {
    const TaskRecord task = CurrentTrackable();
    if (zone != MirelGameManager::Instance()->ZoneInt() && (!task || !task->IsAccepted())) {
        ShowUnderWay(true);
    }
}

} // namespace trovelle
