/*
 * Shows and hides the scene's activities node as this component is enabled and disabled, and keeps
 * a list of camera targets found among that node's children. FindSnapToRooms must run before
 * SnapCameraToRoom, because the list starts empty and an empty list refuses every index.
 */
#include "game/house/places/ActivitiesManager.hpp"

#include "engine/Describe.hpp"
#include "game/house/places/SnapToRoom.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(ActivitiesManager, Component) {
    type.Field("snapToRoomSpeed", &ActivitiesManager::snapToRoomSpeed);
    type.Method("FindSnapToRooms", &ActivitiesManager::FindSnapToRooms);
    type.Method("SnapCameraToRoom", &ActivitiesManager::SnapCameraToRoom);
}

Ref<ActivitiesManager> ActivitiesManager::Instance() {
    return OneInScene<ActivitiesManager>();
}

void ActivitiesManager::Start() {
    if (const auto scene = NSceneManager::CurrentScene()) {
        activitiesParent = scene->ActivitiesRoot();
    }
}

void ActivitiesManager::ShowActivities(bool shown) {
    // The node is null until Start has found it, and stays null when there is no current scene.
    if (activitiesParent) {
        activitiesParent->SetActive(shown);
    }
}

void ActivitiesManager::FindSnapToRooms() {
    roomsAddresses.clear();
    for (const auto& child : activitiesParent->Children()) {
        // Children without the component are skipped, so a room index counts places, not children.
        if (const auto place = child->GetComponent<SnapToRoom>()) {
            roomsAddresses.push_back(place->TargetPosition());
        }
    }
    if (roomsAddresses.empty()) {
        Log::Warning("No SnapToRoom components found under the Activities parent.");
    }
}

void ActivitiesManager::SnapCameraToRoom(int roomIndex) {
    if (roomIndex < 0 || roomIndex >= std::ssize(roomsAddresses)) {
        Log::Error("Room index out of range!");
        return;
    }
    // Focus takes a duration, hence the reciprocal: a speed of 5 gives 0.2 seconds.
    MirelGameManager::CameraController()->Focus(roomsAddresses[roomIndex], 1 / snapToRoomSpeed);
}

} // namespace trovelle
