#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "game/house/compacts/areas/CompactGridUnlockable.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double pauseSeconds = 0.15;
constexpr double hudSeconds = 0.4;
constexpr float focusSeconds = 0.5f;
constexpr Vec2 overSign{0, 0.6f};
constexpr Vec2 signWindow{520, 460};

Task<> ClearRoom(Ref<EditableRoom> room) {
    co_await engine::EndOfFrame();
    co_await engine::Until([room] { return room->FurnitureLoaded(); });
    co_await engine::EndOfFrame();
    room->CleanRoom();
}

} // namespace

/// Leads the player through clearing and furnishing an overgrown area. Nothing of that is saved before the
/// task is completed, so an accepted task starts over each time that the player comes to the area's zone.
class NeighborTask_RestoreSpot : public NeighborTaskBase {
    void OnCreateTask(TaskRecord /*task*/) override {
        if (const auto area = FindArea()) {
            area->Spawn(ClearRoom(area->EditableRoom()));
        }
    }

    void OnAcceptTask(TaskRecord task) override {
        if (const auto area = FindArea()) {
            Watch(task)->Spawn(StartTutorialWaiting(task, area));
        }
    }

    void OnResumeTask(TaskRecord task) override {
        OnCreateTask(task);
        if (task->IsAccepted()) {
            OnAcceptTask(task);
        }
    }

    void OnCompleteTask(TaskRecord task, float rewardDelay) override {
        NeighborTaskBase::OnCompleteTask(task, rewardDelay);
        if (const auto area = FindArea()) {
            area->SaveRestoreProgress();
        }
    }

    /// Empty in another zone.
    Ref<CompactGridUnlockable> FindArea() const {
        const auto room = DecorationManager::Instance()->GetRoomInWorld(roomID);
        if (!room) {
            Log::Error("Fail to obtain room TO DECORATE");
            return nullptr;
        }
        return room->GetNode().GetComponentInParent<CompactGridUnlockable>();
    }

    Task<> StartTutorialWaiting(TaskRecord task, Ref<CompactGridUnlockable> area) const {
        const auto hud = MirelGameManager::MainHud();
        co_await engine::Seconds(pauseSeconds);
        // Started again at a launch, it may find a screen such as a promotion up: the screen that holds off
        // touches would lie over its buttons, and the hand over its message, so it waits for the screen to
        // close.
        co_await engine::While([] { return Zelt::PopUp()->IsAnyPopupOpen(); });
        hud->TurnOnBlockScreen();
        hud->HideAllButtons();
        co_await engine::Seconds(hudSeconds);
        MirelGameManager::CameraController()->Focus(area->UnlockedIcon()->Position(), focusSeconds);
        if (area->AlreadyUnlocked()) {
            hud->TurnOffBlockScreen();
            FinishUnlock(task);
            co_return;
        }
        area->UnlockedIcon()->SetActive(true);
        co_await engine::Seconds(focusSeconds);

        const auto hints = MirelGameManager::TutorialController();
        hints->PointAt(MirelTutorialController::HandsType::Down, area->UnlockSing(), overSign, signWindow);
        co_await engine::Until(engine::Input::Pressed);
        hints->ShowCanvas(false);
        hud->TurnOffBlockScreen();
        area->onFinishUnlock.Add(Watch(task), [this, task] { FinishUnlock(task); });
        area->ForceUnlocked();
        area->UnlockGrid();
    }

    void FinishUnlock(const TaskRecord& task) const { BeginConversation(task, "FinishUnlock"); }

    /// The name of the variable that holds the layout of the area's room.
    std::string roomID;

    DESCRIBED(NeighborTask_RestoreSpot);
};

DESCRIBE(NeighborTask_RestoreSpot, NeighborTaskBase) {
    type.Field("roomID", &NeighborTask_RestoreSpot::roomID).Required();
}

} // namespace trovelle
