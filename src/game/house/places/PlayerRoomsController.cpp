/*
 * Lists the rooms under its node once, as it wakes, and leaves one of them active: the version
 * whose set name was saved, or else the first. The lookups by set and by activity go through that
 * same list. To change versions, call DeactivateAllRooms first, since ActivateCurrentRoom hides
 * nothing itself.
 */
#include "game/house/places/PlayerRoomsController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(PlayerRoomsController, Component) {}

std::vector<Ref<EditableRoom>> EditableRoomsUnder(const Node& parent) {
    std::vector<Ref<EditableRoom>> rooms;
    for (const auto& child : parent.Children()) {
        // Children without an EditableRoom are passed over, so a place in this list can differ
        // from the child index.
        if (const auto room = child->GetComponent<EditableRoom>()) {
            rooms.push_back(room);
        }
    }
    return rooms;
}

void PlayerRoomsController::Awake() {
    rooms = EditableRoomsUnder(GetNode());
    if (rooms.empty()) {
        return;
    }
    const auto saved = SavedRoom();
    // The fallback is not written back, so the saved name stays until ActivateCurrentRoom replaces
    // it.
    playerRoom = saved ? saved : rooms.front();
    for (const auto& room : rooms) {
        room->SetActive(room == playerRoom);
    }
}

Ref<EditableRoom> PlayerRoomsController::SavedRoom() const {
    return engine::FirstOrEmpty(rooms, [chosen = playerRoomIndexStr.Value()](const auto& room) {
        const auto set = room->SetInventoryData();
        // A set that is locked does not count even when its name was saved; Awake then takes the
        // first room.
        return set && set->IsUnlocked() && set->DataName() == chosen;
    });
}

Ref<EditableRoom> PlayerRoomsController::RoomOf(Ref<SetInventoryData> set) const {
    return engine::FirstOrEmpty(rooms, [set](const auto& room) { return room->SetInventoryData() == set; });
}

Ref<SetInventoryData> PlayerRoomsController::GetActiveRoom() const {
    const auto shown =
        engine::FirstOrEmpty(rooms, [](const auto& room) { return room->GetNode().ActiveInHierarchy(); });
    return shown ? shown->SetInventoryData() : nullptr;
}

bool PlayerRoomsController::AskIfDifferentRoom(Ref<SetInventoryData> set) const {
    const bool isSame = GetActiveRoom() == set;
    Log::Info("{}", isSame ? "same set" : "not same set");
    return isSame;
}

void PlayerRoomsController::DeactivateAllRooms() {
    for (const auto& room : rooms) {
        room->SetActive(false);
    }
}

Ref<EditableRoom> PlayerRoomsController::ActivateCurrentRoom(Ref<SetInventoryData> set) {
    const auto room = RoomOf(set);
    if (room) {
        playerRoom = room;
        room->SetActive(true);
        playerRoomIndexStr.SetValue(set->DataName());
    }
    return room;
}

} // namespace trovelle
