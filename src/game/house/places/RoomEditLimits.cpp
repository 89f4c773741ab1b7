#include "game/house/places/RoomEditLimits.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/house/panel/RoomFraming.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr float focusSeconds = 0.5f;
constexpr float slowFocusSeconds = 1;
constexpr float settleSeconds = 0.5f;

CameraController& WorldCamera() {
    return *MirelGameManager::CameraController();
}

/// Where the pieces placed in the room stand in the world, or its middle when it holds none.
engine::Bounds PiecesOf(const EditableRoom& room) {
    const Vec2 middle(room.RoomCenterPos());
    std::optional<engine::Bounds> all;
    for (const auto item : room.PlaceablesInRoom()) {
        const engine::Bounds piece = item->Collider()->WorldBounds();
        all = all ? engine::Bounds{glm::min(all->min, piece.min), glm::max(all->max, piece.max)} : piece;
    }
    return all.value_or(engine::Bounds{middle, middle});
}

} // namespace

DESCRIBE(RoomEditLimits, Component) {
    type.Field("cameraLimit", &RoomEditLimits::cameraLimit).Required();
    type.Method("FocusToRoom", &RoomEditLimits::FocusToRoom);
    type.Method("ChangeDecoRoom", &RoomEditLimits::ChangeDecoRoom);
}

void RoomEditLimits::Start() {
    DecorationManager::Instance()->SwitchEditMode.Add(this, &RoomEditLimits::OnSwitchEditMode);
}

Ref<EditableRoom> RoomEditLimits::Room() const {
    return GetComponent<EditableRoom>();
}

Vec3 RoomEditLimits::CenterPosition() const {
    return cameraLimit.center->Position();
}

void RoomEditLimits::OpenEditRoom(bool focus, bool cameraLock) {
    const auto manager = DecorationManager::Instance();
    if (manager->IsEditingModeOn()) {
        return;
    }
    manager->SetCurrentRoom(Room());
    MirelGameManager::MainHud()->OpenDecorationPopup();
    if (const auto framing = engine::FindInScene<RoomFraming>(); framing && focus) {
        framing->ShowRoom(*Room());
    }
    if (cameraLock) {
        WorldCamera().SetCameraLimit(cameraLimit);
    }
}

void RoomEditLimits::FocusEditRoom() {
    const auto manager = DecorationManager::Instance();
    if (!manager->IsEditingModeOn()) {
        manager->SetCurrentRoom(Room());
        WorldCamera().Focus(CenterPosition(), focusSeconds);
        WorldCamera().SetCameraLimit(cameraLimit);
    }
}

void RoomEditLimits::ReleaseView() {
    WorldCamera().ResetMainConfinder();
    Spawn(SettleView());
}

// Out of the room's close framing the zone's limits push the view aside where it reached past them, and the
// avatar may come in at the screen's edge under a button of the HUD, where the player is left to find it
// once the talk and the reward that follow are over; a tall piece may be cut off at the top. The view comes
// to rest as near as it can with the pieces of the room in sight and the avatar and the gift's box whole or
// out of sight. It waits a frame for the HUD and the avatar, who come back as the screen closes.
Task<> RoomEditLimits::SettleView() const {
    co_await engine::EndOfFrame();
    CameraController& camera = WorldCamera();
    const CameraView aim = camera.Aim();
    if (const std::optional<Vec2> settled =
            PlayerView::SettledAt(aim.position, PiecesOf(*Room()), aim.zoom)) {
        camera.Focus(*settled, settleSeconds);
    }
}

void RoomEditLimits::ChangeDecoRoom() {
    const auto manager = DecorationManager::Instance();
    if (manager->CurrentRoom() != Room()) {
        WorldCamera().SetCameraLimit(cameraLimit);
        manager->SetCurrentRoom(Room());
    }
}

void RoomEditLimits::FocusToRoom() {
    if (const auto framing = engine::FindInScene<RoomFraming>()) {
        framing->ShowRoom(*Room());
    } else {
        WorldCamera().Focus(CenterPosition(), slowFocusSeconds);
    }
}

void RoomEditLimits::CameraLimitConfinderOn() {
    cameraLimit.confinder->SetEnabled(true);
}

void RoomEditLimits::CameraLimitConfinderOff() {
    cameraLimit.confinder->SetEnabled(false);
}

void RoomEditLimits::OnSwitchEditMode(bool editing) {
    const auto camera = MirelGameManager::CameraController();
    if (camera && !editing && DecorationManager::Instance()->CurrentRoom() == Room()) {
        camera->ResetMainConfinder();
    }
}

} // namespace trovelle
