#include "game/house/places/RoomEditLimits.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/house/panel/RoomFraming.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr float focusSeconds = 0.5f;
constexpr float slowFocusSeconds = 1;

CameraController& WorldCamera() {
    return *MirelGameManager::CameraController();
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
