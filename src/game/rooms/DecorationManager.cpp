/*
 * Keeps the lists of editable rooms, in the house and in the world, and runs the decorating mode
 * over them. The room being edited is either the current one, which can be set to the one nearest
 * the camera, or a room locked by its id. To edit a locked room, the lock is set before
 * BeginDecorating(), because the guides shown there depend on it. ExitDecorationMode() ends the
 * drag and the selection, saves the rooms and releases the lock. Counts of items in use join the
 * saved record with what the rooms have not saved yet.
 */
#include "game/rooms/DecorationManager.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/house/places/PlayerRoomsController.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/house/places/SnapToRoom.hpp"
#include "game/narrative/controllers/NActivityController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/town/EventsManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

bool IsPlayersActiveRoom(Ref<EditableRoom> room) {
    return room->LayoutConfig()->BelongsToPlayer() && room->GetNode().ActiveInHierarchy();
}

// A room without an activity, or whose activity has no data, gets 0 and so sorts before those with
// positive ids.
int ActivityIdOf(Ref<EditableRoom> room) {
    const auto activity = room->GetComponentInParent<NActivityController>();
    return activity && activity->Data() ? activity->Id() : 0;
}

// Gives the first match. An unknown key is logged as an error and gives an empty reference, which
// the caller must check for.
Ref<EditableRoom> FindByKey(const DecorationManager::Rooms& rooms, const std::string& key) {
    for (const auto room : rooms) {
        if (room->LayoutConfig()->RoomID() == key) {
            return room;
        }
    }
    Log::Error("COULD NOT FIND ROOM WITH KEY {}", key);
    return nullptr;
}

} // namespace

DESCRIBE(DecorationManager, Component) {
    type.Field("furnitureOffset", &DecorationManager::furnitureOffset);
    type.Field("characterOffset", &DecorationManager::characterOffset);
    type.Field("offsetWall", &DecorationManager::offsetWall);
    type.Field("cellOffsetPos", &DecorationManager::cellOffsetPos);
    type.Field("blockColor", &DecorationManager::blockColor);
    type.Field("unavailablePosColor", &DecorationManager::unavailablePosColor);
    type.Method("BeginDecorating", &DecorationManager::BeginDecorating);
    type.Method("ExitDecorationMode", &DecorationManager::ExitDecorationMode);
    type.Method("SetCameraClosetRoom", &DecorationManager::SetCameraClosetRoom);
    type.Method("ResetFloorAndWalls", &DecorationManager::ResetFloorAndWalls);
}

Ref<DecorationManager> DecorationManager::Instance() {
    return OneInScene<DecorationManager>();
}

void DecorationManager::Init() {
    // Sorting first settles which controller is taken: that of the first room in order that has
    // one above it. If none has, an earlier controller stays in place.
    SortHouse();
    for (const auto room : roomsInHouse) {
        if (const auto controller = room->GetComponentInParent<PlayerRoomsController>()) {
            playerRoomController = controller;
            return;
        }
    }
    Log::Warning("No PlayerRoomsController found in any of the roomsInHouse!");
}

Ref<EditableRoom> DecorationManager::PlayerRoom() const {
    return playerRoomController ? playerRoomController->PlayerRoom() : nullptr;
}

void DecorationManager::SortHouse() {
    // A stable sort keeps rooms with equal ids, such as several with 0, in the order they had
    // before.
    std::ranges::stable_sort(roomsInHouse, {}, ActivityIdOf);
}

void DecorationManager::AddRoomToHouse(Ref<EditableRoom> room) {
    roomsInHouse.push_back(room);
    SortHouse();
}

void DecorationManager::RemoveRoomFromHouse(Ref<EditableRoom> room) {
    // Taking one room out leaves the rest in order, so no new sort is needed.
    std::erase(roomsInHouse, room);
}

void DecorationManager::AddRoomInWorld(Ref<EditableRoom> room) {
    roomsInWorld.push_back(room);
}

void DecorationManager::RemoveRoomInWorld(Ref<EditableRoom> room) {
    std::erase(roomsInWorld, room);
}

void DecorationManager::ClearRooms() {
    roomsInHouse.clear();
    roomsInWorld.clear();
    // CurrentRoom() picks anew only when there is no current room, so without this it would go on
    // giving one from the old lists.
    currentRoom = nullptr;
}

void DecorationManager::GetRoomsInHouse() {
    roomsInHouse = engine::FindAllInScene<EditableRoom>();
    SortHouse();
}

DecorationManager::Rooms DecorationManager::AllRooms() const {
    Rooms rooms = roomsInHouse;
    // GetRoomsInHouse() takes whatever rooms the scene search gives, which may include world
    // grids. They are dropped here, since one that is also in roomsInWorld would otherwise come
    // twice.
    std::erase_if(rooms, [](auto room) { return room->IsWorldGrid(); });
    rooms.insert(rooms.end(), roomsInWorld.begin(), roomsInWorld.end());
    return rooms;
}

Ref<EditableRoom> DecorationManager::GetRoomInWorld(const std::string& key) const {
    return FindByKey(roomsInWorld, key);
}

Ref<EditableRoom> DecorationManager::GetRoomInHouse(const std::string& key) const {
    return FindByKey(roomsInHouse, key);
}

// Distances leave out z, so the depth of the position given does not count. Only the player's own
// active rooms compete, and with none the result is empty. Of two rooms equally near, the earlier
// in the list wins.
Ref<EditableRoom> DecorationManager::GetClosetRoom(Vec3 position) const {
    Ref<EditableRoom> closest;
    float leastDistance = std::numeric_limits<float>::max();
    for (const auto room : roomsInHouse) {
        // A room's node is at its front corner, which is nearer to the middle of the room before it.
        const float distance = glm::distance(Vec2(position), Vec2(room->RoomCenterPos()));
        if (IsPlayersActiveRoom(room) && distance < leastDistance) {
            closest = room;
            leastDistance = distance;
        }
    }
    return closest;
}

// With no room chosen yet, the first of the sorted house becomes the current one and is
// remembered. A lock hides the current room without changing it, so it is back once the lock is
// released.
Ref<EditableRoom> DecorationManager::CurrentRoom() {
    if (!currentRoom && !roomsInHouse.empty()) {
        currentRoom = roomsInHouse.front();
    }
    return isEditLockedRoom ? lockedEditableRoom : currentRoom;
}

void DecorationManager::SetCameraClosetRoom() {
    // When the player has no active room in the house, the current room stays as it was.
    if (const auto room = GetClosetRoom(engine::Camera::Main()->GetNode().Position())) {
        currentRoom = room;
        room->RoomLimits()->OpenEditRoom(MirelTutorialController::BuyFinished(), false);
    }
}

void DecorationManager::ToggleSnapRoom(bool flag) {
    for (const auto room : roomsInHouse) {
        if (const auto anchor = room->GetComponentInParent<SnapToRoom>()) {
            anchor->SetSnapToRoomActive(flag);
        }
    }
}

Ref<EditableRoom> DecorationManager::OpenEditLockRoom(const std::string& roomID, bool isHouse) {
    const auto room = isHouse ? GetRoomInHouse(roomID) : GetRoomInWorld(roomID);
    if (!room) {
        Log::Error("Fail to obtain room TO DECORATE");
        return nullptr;
    }
    // The lock is set only once the room is found, so a failed look-up leaves the editing state
    // untouched.
    isEditLockedRoom = true;
    lockedEditableRoom = room;
    room->RoomLimits()->FocusEditRoom();
    return room;
}

void DecorationManager::BeginDecorating() {
    // The flag is set before the events go out, so a listener that places furniture at once is not
    // turned away by QuickPlaceFurnitureInHouse().
    isEditingModeOn = true;
    ShowGuides(true);
    SwitchEditMode.Raise(true);
    EventsManager::Instance()->OnItemSelected.Raise();
}

// The drag and the selection end before the rooms are saved, so that the save takes the layout as
// they leave it. The lock is released last: listeners to both events still get the locked room
// from CurrentRoom().
void DecorationManager::ExitDecorationMode() {
    if (const auto dragged = Item::Dragged()) {
        dragged->EndDrag();
    }
    DeselectCurrentPlaceable();
    isEditingModeOn = false;
    EventsManager::Instance()->OnItemDeselected.Raise();
    SaveRooms();
    ShowGuides(false);
    SwitchEditMode.Raise(false);
    isEditLockedRoom = false;
}

void DecorationManager::ShowGuides(bool editing) {
    for (const auto room : AllRooms()) {
        // Under a lock only the locked room shows its guide, even if it is a world grid; otherwise
        // the player's active rooms do. When editing ends, each room's guide is switched off, so
        // nothing needs to remember which were on.
        const bool isEditable =
            isEditLockedRoom ? room == lockedEditableRoom : !room->IsWorldGrid() && IsPlayersActiveRoom(room);
        room->ReferenceMap()->SetActive(editing && isEditable);
    }
}

void DecorationManager::SaveRooms() {
    for (const auto room : AllRooms()) {
        room->LayoutConfig()->SavePlaceables();
    }
}

void DecorationManager::OnApplicationQuit() {
    // Quitting is treated as a pause, so an edit that is still open is kept.
    OnApplicationPause(true);
}

// A phone may end a paused game without another word.
void DecorationManager::OnApplicationPause(bool paused) {
    // Outside the editing mode there is no open edit to keep, as ExitDecorationMode() has saved
    // the rooms. Coming back from a pause does nothing. The rooms are saved before the record is
    // serialized, so that it holds their present layouts.
    if (paused && isEditingModeOn) {
        SaveRooms();
        SaveManager::Serialize();
    }
}

void DecorationManager::DeselectCurrentPlaceable() {
    if (selectedPlaceable) {
        selectedPlaceable->Deselect();
    }
}

Ref<DecorationManager::Item> DecorationManager::QuickPlaceFurnitureInHouse(Ref<Item> placeable) {
    const auto room = CurrentRoom();
    if (room && room->GetNode().Parent()) {
        Log::Info("QUICK PLACE {}", room->GetNode().Parent()->Name());
    }
    // The tests run from left to right, so the room is known to exist before it is asked anything.
    // An empty result tells the caller that nothing was placed.
    if (!isEditingModeOn || !room || !room->FurnitureLoaded() || !room->CanSpawnPlaceable(*placeable)) {
        return nullptr;
    }
    return room->SpawnPlaceable(*placeable);
}

// Needs a current or locked room. The new item is made from the id of the one given, which itself
// is left alone, and takes only x and y from the position.
Ref<DecorationManager::Item> DecorationManager::GenerateDragPleaceable(Ref<Item> placeable, Vec3 position) {
    const Ref<Item> item = CurrentRoom()->CreateItem(placeable->ItemData()->ID());
    item->GetNode().SetPosition(Vec2(position));
    return item;
}

void DecorationManager::ResetFloorAndWalls() {
    for (const auto room : Instance()->roomsInHouse) {
        room->LayoutConfig()->ResetWallAndFloor();
    }
}

FurnitureInUseDataBase DecorationManager::ItemsInUse() const {
    // Starts from the saved record and adds what each room has not saved yet, so items put down
    // during an open edit count already. The sum is only returned, not stored.
    FurnitureInUseDataBase inUse = FurnitureInUseDataBase::Load();
    for (const auto room : AllRooms()) {
        room->LayoutConfig()->AddUnsavedUse(inUse);
    }
    return inUse;
}

int DecorationManager::SpawnedItemsOnHouse(const DecorationItemData& item) const {
    // Rooms in the world count too, since the sum goes over AllRooms().
    return ItemsInUse().GetUsedAmount(item.ID());
}

// Counts surfaces, not rooms: a room with the item on two surfaces adds 2. Rooms that are inactive
// or not the player's add nothing.
int DecorationManager::CheckMaterialItemsUsed(const Rooms& rooms, const DecorationItemData& item) {
    int count = 0;
    for (const auto room : rooms) {
        for (const auto surface : room->Surfaces()) {
            count += IsPlayersActiveRoom(room) && surface->CurrenWallpaperID() == item.ID() ? 1 : 0;
        }
    }
    return count;
}

Vec3 DecorationManager::CellOffsetPos() const {
    // Only y is shifted, by an amount asked of the camera controller at each call, so the result
    // should not be kept for later.
    return cellOffsetPos + Vec3(0, MirelGameManager::CameraController()->OffsetMutiply(), 0);
}

} // namespace trovelle
