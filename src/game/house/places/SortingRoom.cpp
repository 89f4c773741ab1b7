/*
 * Sets the sorting of a room's walls once, as it wakes; a group that is not assigned is skipped.
 */
#include "game/house/places/SortingRoom.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Sortable.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(SortingRoom, Component) {
    type.Field("backWallsSorting", &SortingRoom::backWallsSorting);
    type.Field("frontWallsSorting", &SortingRoom::frontWallsSorting);
}

void SortingRoom::Awake() {
    if (backWallsSorting) {
        backWallsSorting->SetSorting("Walls", 0);
    }
    if (frontWallsSorting) {
        const auto room = GetComponent<EditableRoom>();
        // Takes the order of the room's middle cell, so this needs an EditableRoom on the same
        // node.
        frontWallsSorting->SetSorting("Furniture", room->SortingOrderOf(room->CellAt(room->RoomCenterPos())));
    }
}

} // namespace trovelle
