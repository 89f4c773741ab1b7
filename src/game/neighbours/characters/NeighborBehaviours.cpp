/*
 * Chooses what a neighbour does next and sets it going. LoadBehaviour takes what a saved task
 * calls for or picks afresh, BeginBehaviour then connects the conversation, task and partners, and
 * SetActivityFromBehaviour places the body. At start-up GenerateBehaviour comes before Initilize,
 * and the initilized flag keeps the second from placing anyone whom the first has dealt with. A
 * save marked isInCoop holds off both the choice and the placing, so that a partner in someone
 * else's activity is not given one of their own.
 */
#include "engine/animation/Tween.hpp"
#include "engine/base/Random.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/TaskNotifyPopup.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

// Counted from the start of the shrinking, which takes popSeconds: of the 0.5 seconds, 0.25 go
// into shrinking and 0.25 are spent out of sight.
constexpr double absenceSeconds = 0.5;

/// Those who want a spot of the town or of the player's get theirs before the others choose.
bool TakesSpotFirst(const SpotWish& wish) {
    // A wish for another neighbour's spot, or with a mask other than Player or Public, answers
    // false and waits for Initilize.
    switch (wish.Type) {
        case ActivitiesBehaviourType::NeighborActivity:
            return wish.NeighboorOwnerID == NeighborData::playerID;
        case ActivitiesBehaviourType::AceptableMask:
            return wish.aceptableMask == AceptableMask::Player || wish.aceptableMask == AceptableMask::Public;
        case ActivitiesBehaviourType::ZoneActivity:
            return true;
        case ActivitiesBehaviourType::LoadActivity:
            break;
    }
    return false;
}

} // namespace

bool NeighborInteractionController::HasMovedIn() const {
    // A neighbour for whom no compact is found counts as not moved in.
    const auto compact = MirelGameManager::CompactZonesManager()->GetCompactDataByNeighborID(ID());
    return neighborData->NeighborIsReady() && compact && compact->HasBeenSeen();
}

void NeighborInteractionController::GenerateBehaviour() {
    if (!MirelTutorialController::AllBlocksFinished()) {
        return;
    }
    if (!HasMovedIn()) {
        // Set although nothing was chosen, so that Initilize passes over this neighbour. The coop
        // case below needs no such mark, because Initilize tests isInCoop itself.
        initilized = true;
        Log::Error("FAIL CANOT GENERATE BEHAVIOUR BY NOT READY");
        return;
    }
    if (neighborData->NeighborSave().isInCoop) {
        Log::Error("FAIL CANOT GENERATE BEHAVIOUR BY IS IN COOP");
        return;
    }
    LoadBehaviour();
    // Whoever fails this test keeps the chosen behaviour but has no place yet; initilized stays
    // false, and Initilize does the placing.
    if (currentBehaviour && TakesSpotFirst(*currentBehaviour)) {
        SetActivityFromBehaviour();
        initilized = true;
    }
}

void NeighborInteractionController::Initilize() {
    if (MirelTutorialController::AllBlocksFinished() && !initilized && !pivotActivity &&
        !neighborData->NeighborSave().isInCoop) {
        SetActivityFromBehaviour();
    }
}

void NeighborInteractionController::ReloadNeighbor() {
    if (neighborData->NeighborSave().isInCoop || IsGrabbed()) {
        return;
    }
    if (!HasMovedIn()) {
        initilized = true;
        return;
    }
    // The spot is given up before the choice, because LoadBehaviour may already seat partners
    // through GatherPartners.
    LeaveSpot();
    LoadBehaviour();
    SetActivityFromBehaviour();
}

void NeighborInteractionController::ResetTaskBehaviourStatus() {
    currentBehaviour = nullptr;
    currentTask = nullptr;
}

void NeighborInteractionController::LoadBehaviour() {
    if (neighborData->NeighborSave().isInCoop) {
        return;
    }
    // The old behaviour has to go first: RestoreBehaviour may set none, and one left over would
    // pass the test below and keep a new one from being chosen.
    ResetTaskBehaviourStatus();
    const bool resume = RestoreBehaviour();
    if (!currentBehaviour) {
        currentBehaviour = GetActivityBehaviour();
    }
    BeginBehaviour(resume);
}

// Takes up the behaviour that the saved task calls for, if any, and says whether that task goes on.
bool NeighborInteractionController::RestoreBehaviour() {
    const auto saved = MirelGameManager::NeighborTaskManager()->GetTrackerTaskFromNeighbor(ID());
    if (!saved || saved->status == StatusTask::Pending) {
        return false;
    }
    // An unfinished task goes on, except a story while friendCanInteract is false. For a completed
    // task, or such a story, a random behaviour is taken and the notice shown, and the result is
    // false, so BeginBehaviour does not try to resume.
    const bool resume = saved->status != StatusTask::Completed &&
                        (saved->behaviourType != BehaviourType::Story || neighborData->friendCanInteract());
    if (resume) {
        currentBehaviour = neighborData->GetBehaviourFromID(saved->ActivityID);
    } else {
        currentBehaviour = neighborData->GetRandomBehaviourFromType(BehaviourType::Random, false);
        MirelGameManager::TaskNotifyPopup()->ShowResumed(saved);
    }
    // With no behaviour found the result is false too, and LoadBehaviour falls back on
    // GetActivityBehaviour.
    if (!currentBehaviour) {
        saved->status = StatusTask::Pending;
        Log::Error("Fail to load behaviour id {} {} Star generating New...", saved->ActivityID,
                   neighborData->CharacterName());
    }
    return resume && currentBehaviour;
}

const ActivitiesBehaviour* NeighborInteractionController::GetActivityBehaviour() const {
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const ActivitiesBehaviour* chosen = nullptr;
    // The last line serves both when no task may be created and when the kind asked for here
    // yields nothing. Even that can be null, which BeginBehaviour tests for.
    if (tasks->CanCreateTask(ID())) {
        chosen = tasks->CanCreateStory()
                     ? neighborData->GetRandomBehaviourFromType(BehaviourType::Random, true)
                     : neighborData->GetRandomBehaviourFromType(BehaviourType::Task, false);
    }
    return chosen ? chosen : neighborData->GetRandomBehaviourFromType(BehaviourType::Random, false);
}

void NeighborInteractionController::LoadBehaviourByID(const std::string& name, bool reload) {
    const ActivitiesBehaviour* behaviour = neighborData->GetBehaviourFromID(name);
    // An unknown name leaves the current behaviour and task untouched.
    if (!behaviour) {
        Log::Error("Fail to obtain behaviour by id {}", name);
        return;
    }
    currentBehaviour = behaviour;
    currentTask = nullptr;
    Log::Info("{} current Behaviour is {} {}", neighborData->CharacterName(), name,
              engine::EnumName(behaviour->Type));
    // Without reload the neighbour stays in place, and only the behaviour, its task and its bubble
    // change.
    if (reload) {
        SetActivityFromBehaviour();
    }
    BeginBehaviour(false);
}

void NeighborInteractionController::BeginBehaviour(bool resume) {
    if (!currentBehaviour) {
        return;
    }
    if (const auto talk = currentBehaviour->Flowchart()) {
        talk->SetInteractionController(this);
    }
    // The task comes before the partners because GatherPartners reads currentTask, which BeginTask
    // sets. A behaviour without tasks skips BeginTask and can still gather partners; a failed
    // BeginTask gathers none.
    if (!currentBehaviour->randomTask.empty() && !BeginTask(resume)) {
        Log::Error("Fail to load Task with behaviour {}", currentBehaviour->Name);
    } else if (currentBehaviour->isCoop) {
        GatherPartners();
    }
    SetUpBubbleInfomration();
}

bool NeighborInteractionController::BeginTask(bool resume) {
    const auto tasks = MirelGameManager::NeighborTaskManager();
    const auto& offered = currentBehaviour->randomTask;
    if (resume) {
        const auto saved = tasks->GetTrackerTaskFromNeighbor(ID());
        // The saved task must still be among those the behaviour offers; otherwise currentTask
        // stays null and nothing is resumed.
        const auto found = std::ranges::find(offered, saved->ID, &TaskBehaviour::taskID);
        if (found == offered.end()) {
            return false;
        }
        currentTask = &*found;
        tasks->ResumeTask(saved->ID, ID(), saved->status);
    } else {
        // Pick needs a list that is not empty, which BeginBehaviour has checked. The pointer leads
        // into the behaviour's own list, so that list must outlive it unchanged.
        currentTask = &engine::Random::Pick(offered);
        tasks->CreateTask(*currentTask, ID(), currentBehaviour->Name, currentBehaviour->behaviourType, false,
                          currentBehaviour->isTutorial);
    }
    const auto talk = currentTask ? currentTask->Flowchart() : nullptr;
    if (talk) {
        talk->SetInteractionController(this);
    }
    // A task without a flowchart gives false even though it has been created or resumed by now and
    // currentTask is set.
    return bool(talk);
}

void NeighborInteractionController::GatherPartners() {
    for (const auto& coop : currentBehaviour->coopNeighbors) {
        const auto partner = MirelGameManager::NeighborsManager()->GetNeighborController(coop.NeighborID);
        // The order of the tests matters: SetActivityCoop seats the partner whether or not their
        // tap is to be replaced, and a partner who finds no spot keeps their own tap.
        if (partner && partner->SetActivityCoop(coop) && coop.overrideInteraction && currentTask) {
            partner->OverrideInteraction({this, &NeighborInteractionController::CoopInteraction},
                                         coop.useBubble);
        }
    }
}

bool NeighborInteractionController::SetActivityCoop(const ActivitiesBehaviour::CoopBehaviour& coop) {
    const auto spot = coop.FindFreeSpot();
    // Leaving here changes nothing, so the neighbour goes on with what they were doing.
    if (!spot) {
        Log::Info("Fail to load any activity behaviour");
        return false;
    }
    SetActivityPivot(spot, coop.activityTag);
    initilized = true;
    // This mark lives only in the object, while isInCoop goes into the save; a newly created
    // controller starts with false here even where the save says true.
    hasJoinedCoop = true;
    neighborData->NeighborSave().isInCoop = true;
    MirelGameManager::NeighborsManager()->SaveProgress();
    Log::Info("Set new Activity pivot");
    return true;
}

void NeighborInteractionController::ResetActivityCoop() {
    hasJoinedCoop = false;
    neighborData->NeighborSave().isInCoop = false;
    ResetInteractionEvent();
    MirelGameManager::NeighborsManager()->SaveProgress();
}

Task<> NeighborInteractionController::ShrinkAway() {
    if (!GetNode().ActiveInHierarchy() || GetNode().LocalScale().x <= 0) {
        co_return;
    }
    // A pop that is still growing would otherwise pull the scale against the shrinking.
    engine::Tween::CancelAll(GetNode());
    engine::Tween::Scale(GetNode(), Vec3(0), popSeconds).Eased(engine::Ease::InBack);
    co_await engine::Seconds(popSeconds);
}

void NeighborInteractionController::GenerateNewTask() {
    // A second call is dropped while the first still waits or runs.
    if (isAbout && !newTask.IsRunning()) {
        newTask = Spawn(GeneratingNewTask());
    }
}

Task<> NeighborInteractionController::GeneratingNewTask() {
    co_await engine::While([this] { return IsDragging() || IsGrabbed() || isTalking; });
    // This makes IsInteractable answer false during the absence.
    useBubble = true;
    optionsController->CloseMoveMenu();
    SetInteractionState(false);
    engine::Tween::Scale(GetNode(), Vec3(0), popSeconds).Eased(engine::Ease::InBack);
    co_await engine::Seconds(absenceSeconds);
    ClearRoomArea();
    LoadBehaviour();
    // LoadBehaviour returns early for a partner in a coop, and BeginBehaviour does without a
    // behaviour, so neither reaches its own call of this.
    SetUpBubbleInfomration();
    if (currentBehaviour && !hasJoinedCoop) {
        SetActivityFromBehaviour();
    } else {
        // The scale is zero by now. SetActivityFromBehaviour ends in a PopIn of its own, but this
        // branch has to bring the neighbour back itself, where they stood.
        ShowBody(true);
        PopIn();
    }
}

} // namespace trovelle
