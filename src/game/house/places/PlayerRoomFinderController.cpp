/*
 * Hides the rooms under this node as it wakes, then shows the one at the saved index. Each step
 * collects the rooms afresh, so an index counts rooms in child order, passing over children
 * without an EditableRoom.
 */
#include "game/house/places/PlayerRoomFinderController.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/house/places/PlayerRoomsController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(PlayerRoomFinderController, Component) {}

void PlayerRoomFinderController::Awake() {
    const int chosen = PersistentVariable<int>("User:PlayerRoomIndexInt").Value();
    DeactivateAllRooms();
    ActivateCurrentRoom(chosen);
}

std::vector<Ref<EditableRoom>> PlayerRoomFinderController::GetRooms() const {
    return EditableRoomsUnder(GetNode());
}

void PlayerRoomFinderController::DeactivateAllRooms() {
    for (const auto& room : GetRooms()) {
        room->SetActive(false);
    }
}

void PlayerRoomFinderController::ActivateCurrentRoom(int index) {
    // A saved index that no longer fits leaves them hidden.
    if (const auto rooms = GetRooms(); index >= 0 && index < std::ssize(rooms)) {
        rooms[index]->SetActive(true);
    }
}

} // namespace trovelle
