#include "engine/animation/Animator.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dialogue/commands/EndConversation.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr float talkZoom = 3;
constexpr float beckonScale = 0.8f;
constexpr float talkCameraSeconds = 0.5f;

/// The view that a conversation found, how many moves the camera had begun once its close-up began, and
/// where that close-up looks.
struct TalkView {
    CameraView before;
    std::optional<uint64_t> closeUpMoves;
    Vec2 closeUp{0};
    /// The view it gives back, once it has been asked for: what is laid out meanwhile for that view, such
    /// as the litter of a clean-up, is laid out for the one the player gets.
    std::optional<CameraView> back;
};

/// One conversation at a time in the whole zone.
Global<std::optional<TalkView>> talkView;

/// Whether the camera still looks at the conversation's close-up: nothing has chosen a view since it began,
/// or what did, such as a line that turns to the one who speaks after a screen of theirs, chose the same.
bool ShowsCloseUp(const CameraController& camera, const TalkView& view) {
    constexpr float sameUnits = 0.01f;
    const CameraView aim = camera.Aim();
    return camera.Moves() == *view.closeUpMoves || (glm::distance(aim.position, view.closeUp) < sameUnits &&
                                                    std::abs(aim.zoom - talkZoom) < sameUnits);
}

// The view the player had may have held the gift's box or a neighbour cut off at an edge or under a button,
// as a pan onto the one tapped leaves it: it is given back in one move, as near as it can be with each of
// them whole or out of sight and where the pull of the home's room leaves it, so that nobody needs to step in
// once it rests. One moved so is the game's, in which a visitor who waits steps in rather than show half an
// offer at the edge. The litter was laid to be seen whole in the view the player had, and a nudge that clears
// a neighbour must not leave a piece of it half off the screen or under a button in its stead.
CameraView Cleared(const CameraView& view) {
    constexpr float sameUnits = 0.01f;
    const Vec2 rests = PlayerView::RestsAt(view.position, view.zoom);
    std::vector<engine::Bounds> judged = StandingRoom::FiguresAbout();
    std::ranges::move(PlayerView::PickupsAbout(), std::back_inserter(judged));
    CameraView back = view;
    back.position = PlayerView::ClearedAt(view.position, judged, view.zoom).value_or(rests);
    back.players = view.players && glm::distance(back.position, rests) < sameUnits;
    return back;
}

// The close-up is the conversation's, not the player's: once nothing else has chosen a view since it began,
// the player gets back the view they had, with the avatar, the gift and everyone where they were. A view that
// something else chose meanwhile, a journey's or that of a screen framing a room, stays.
void GiveBackView() {
    const std::optional<CameraView> view = NeighborInteractionController::ViewAfterTalk();
    *talkView = std::nullopt;
    if (view) {
        MirelGameManager::CameraController()->ReturnTo(*view, talkCameraSeconds);
    }
}

auto CountRunningFlowcharts() {
    return std::ranges::count_if(engine::FindAllInScene<engine::Flowchart>(),
                                 [](auto each) { return each->HasExecutingBlocks(); });
}

void SendTalkEvent(const std::string& name, const NeighborData& neighbor) {
    QoAnalytics::Send(name, {{"NeighborID", neighbor.ID()}, {"NeighborName", neighbor.CharacterName()}});
}

} // namespace

std::optional<CameraView> NeighborInteractionController::ViewAfterTalk() {
    std::optional<TalkView>& view = *talkView;
    const auto camera = MirelGameManager::CameraController();
    if (!view || !view->closeUpMoves || !camera || !ShowsCloseUp(*camera, *view) || camera->IsPlayersView()) {
        return std::nullopt;
    }
    if (!view->back) {
        view->back = Cleared(view->before);
    }
    return view->back;
}

void NeighborInteractionController::OnPointerUp(engine::PointerEvent& event) {
    const bool wasLifted = IsGrabbed();
    CharacterDragingController::OnPointerUp(event);
    // One who shrinks away to step aside is on the way elsewhere, not there to be spoken to.
    if (wasLifted || event.dragging || *isInteraction || IsSteppingAside() ||
        !MirelTutorialController::AllBlocksFinished() || DecorationManager::Instance()->IsEditingModeOn() ||
        optionsController->AreOptionsOpen()) {
        return;
    }
    Talk();
}

void NeighborInteractionController::Talk() {
    SendTalkEvent("Neighbor_Interaction", *neighborData);
    OnPlayerTalk->Raise(ID());
    if (useBubble) {
        informationAnim->SetTrigger("Tap");
    }
    onInteraction.Raise(ID());
    PlaySound("SFX_Tap");

    *isInteraction = true;
    *talkView = TalkView{MirelGameManager::CameraController()->Aim()};
    MirelGameManager::MainHud()->HideAllButtons();
    MirelGameManager::MainHud()->DisableInteraction();
    // It listens first, because a block may end before it returns.
    if (!std::exchange(isTalking, true)) {
        EndConversation::onEndConversation->Add(this, &NeighborInteractionController::onEndConversation);
    }
    const auto runningBefore = CountRunningFlowcharts();
    if (neighborInteraction) {
        neighborInteraction();
    } else {
        NeighborInteraction();
    }
    if (isTalking && CountRunningFlowcharts() <= runningBefore) {
        onEndConversation();
    }
}

void NeighborInteractionController::onEndConversation() {
    EndConversation::onEndConversation->Remove(this, &NeighborInteractionController::onEndConversation);
    isTalking = false;
    *isInteraction = false;
    MirelGameManager::MainHud()->ShowAllButtons();
    MirelGameManager::MainHud()->EnableInteraction();
    GiveBackView();
    SetUpBubbleInfomration();
    // A story that asks for no task is over once it has been told.
    if (currentBehaviour && currentBehaviour->behaviourType == BehaviourType::Story && !currentTask &&
        !currentBehaviour->CanDoActivity(*neighborData)) {
        GenerateNewTask();
    }
}

// The view comes onto the neighbour's own position, so that the one who speaks stands at the middle of the
// screen, above the say window; a little aside where someone else would stand cut by its edge, half a face
// that the eye goes to rather than to the one who speaks.
void NeighborInteractionController::FocusCamera() const {
    const auto camera = MirelGameManager::CameraController();
    const Vec2 closeUp =
        PlayerView::CloseUpAt(Vec2(GetNode().Position()), StandingRoom::FiguresAbout(), talkZoom);
    camera->SmoothZoomTo(talkZoom, talkCameraSeconds);
    camera->Focus(closeUp, talkCameraSeconds);
    if (*talkView) {
        (*talkView)->closeUpMoves = camera->Moves();
        (*talkView)->closeUp = closeUp;
    }
}

// Where the view need not move to show the neighbour, this alone answers the tap: the bubble pops up anew,
// or, where none shows, as while a refused favour waits, the neighbour gives a little bounce.
void NeighborInteractionController::Beckon() {
    if (information->ActiveInHierarchy()) {
        informationAnim->PlayFrom("Open", 0);
    } else if (isAbout && !IsGrabbed() && GetNode().ActiveInHierarchy()) {
        engine::Tween::CancelAll(GetNode());
        GetNode().SetLocalScale(Vec3(beckonScale));
        engine::Tween::Scale(GetNode(), Vec3(1), popSeconds).Eased(engine::Ease::OutBack);
    }
}

void NeighborInteractionController::NeighborInteraction() {
    if (currentTask && ExecuteTaskFlowchart()) {
        return;
    }
    FocusCamera();
    const auto ofBehaviour = currentBehaviour ? currentBehaviour->Flowchart() : nullptr;
    const auto talk = ofBehaviour ? ofBehaviour : flowchart;
    if (!talk) {
        Log::Error("{} has nothing to say", Name());
        return;
    }
    talk->SetStringVariable("NeighborID", ID());
    talk->SetStringVariable("Id", ID());
    talk->ExecuteBlock("Init");
    if (ofBehaviour) {
        SendTalkEvent("Neighbor_Basic_Interaction", *neighborData);
    }
}

bool NeighborInteractionController::ExecuteTaskFlowchart() {
    if (currentBehaviour->behaviourType == BehaviourType::Story && !neighborData->friendCanInteract()) {
        return false;
    }
    const TaskRecord task =
        MirelGameManager::NeighborTaskManager()->GetTrackerTask(currentTask->taskID, ID());
    // Only a favour on offer or taken on is the task's to talk about; one put off with "Maybe later" waits
    // for the next start of the day, which offers it again, and until then the neighbour just chats.
    if (!task || (task->status != StatusTask::Received && !task->IsAccepted())) {
        return false;
    }
    RunTaskBlock(task->IsAccepted() ? "ResumeTask" : "Init");
    return true;
}

void NeighborInteractionController::CoopInteraction() {
    RunTaskBlock("CoopInteraction");
}

void NeighborInteractionController::RunTaskBlock(std::string_view block) {
    const auto talk = currentTask ? currentTask->Flowchart() : nullptr;
    if (!talk) {
        return;
    }
    FocusCamera();
    talk->SetStringVariable("NeighborID", ID());
    talk->SetStringVariable("TaskID", currentTask->taskID);
    talk->ExecuteBlock(block);
}

void NeighborInteractionController::OverrideInteraction(Callback<> interaction, bool showBubble) {
    neighborInteraction = std::move(interaction);
    if (std::ranges::count(interactionList, neighborInteraction) == 0) {
        interactionList.push_back(neighborInteraction);
    }
    ShowBubble(showBubble);
}

void NeighborInteractionController::ResetInteractionEvent() {
    if (!interactionList.empty()) {
        // A lambda equals nothing, not even itself, and can only have been the last to come.
        const auto inForce = std::ranges::find(interactionList, neighborInteraction);
        interactionList.erase(inForce != interactionList.end() ? inForce : interactionList.end() - 1);
        Log::Info("[NeighborInteraction] {} interaction remove in list", Name());
    }
    FallBackToLatestInteraction();
}

void NeighborInteractionController::ResetInteractionOf(Ref<engine::Object> owner) {
    std::erase_if(interactionList,
                  [owner](const Callback<>& each) { return each.Owner().Key() == owner.Key(); });
    FallBackToLatestInteraction();
}

void NeighborInteractionController::FallBackToLatestInteraction() {
    std::erase_if(interactionList, [](const Callback<>& each) { return !each; });
    neighborInteraction = interactionList.empty() ? nullptr : interactionList.back();
    SetUpBubbleInfomration();
}

void NeighborInteractionController::SetUpBubbleInfomration() {
    // Whoever installed a tap has decided about the bubble.
    ShowBubble(interactionList.empty() ? WantsAttention() : useBubble);
}

// What is not known is not changed: a task whose record is missing, or no task and no behaviour, leave the
// bubble as it was.
bool NeighborInteractionController::WantsAttention() const {
    const bool story = currentBehaviour && currentBehaviour->behaviourType == BehaviourType::Story;
    if (!currentTask) {
        return currentBehaviour ? story && neighborData->friendCanInteract() : useBubble;
    }
    bool wants = useBubble;
    if (const auto task =
            MirelGameManager::NeighborTaskManager()->GetTrackerTask(currentTask->taskID, ID())) {
        const bool open = task->status == StatusTask::Received || task->status == StatusTask::Accepted;
        const bool shy = task->behaviourType == BehaviourType::Story && !neighborData->friendCanInteract();
        wants = open && !shy;
    }
    return story ? neighborData->friendCanInteract() : wants;
}

bool NeighborInteractionController::HasStoryToTell() const {
    return isAbout && !currentTask && currentBehaviour &&
           currentBehaviour->behaviourType == BehaviourType::Story && neighborData->friendCanInteract();
}

void NeighborInteractionController::ShowBubble(bool show) {
    useBubble = show;
    if (show) {
        // Its move menu would keep every tap from starting the conversation.
        optionsController->CloseMoveMenu();
    }
    ShowMark();
    information->SetActive(show && isAbout && !isTalking &&
                           !DecorationManager::Instance()->IsEditingModeOn());
    informationAnim->PlayFrom("Open", 0);
}

// A "!" over someone whose favour the player has already taken on would read as a new request. Until the
// favour is done the bubble shows its picture, the notice's, so that the player sees whom the notice means;
// once it is done the "!" is back, since a tap then brings the thanks.
void NeighborInteractionController::ShowMark() {
    const Ref<engine::Picture> underWay = FavourUnderWay();
    favourMark->SetPicture(underWay);
    favourMark->GetNode().SetActive(bool(underWay));
    askMark->SetActive(!underWay);
}

// Only the neighbour's own bubble: one that another neighbour's favour installed asks for that favour.
Ref<engine::Picture> NeighborInteractionController::FavourUnderWay() const {
    if (!interactionList.empty() || !currentTask ||
        (currentBehaviour && currentBehaviour->behaviourType == BehaviourType::Story)) {
        return nullptr;
    }
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const TaskRecord task = tasks ? tasks->GetTrackerTask(currentTask->taskID, ID()) : nullptr;
    const auto type = task ? tasks->GetTaskData(task->ID) : nullptr;
    if (!type || task->status != StatusTask::Accepted || type->CanComplete(*task)) {
        return nullptr;
    }
    return type->TaskIcon;
}

// The count moves while the neighbour stands in view, and the bubble turns back to "!" as the favour is done.
void NeighborInteractionController::OnUpdateTask(std::shared_ptr<NeighborTrackeableTask> task) {
    if (task && task->NeighborID == ID()) {
        ShowMark();
    }
}

} // namespace trovelle
