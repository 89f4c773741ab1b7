#pragma once

#include "game/Common.hpp"

namespace trovelle {

class DecorationItemData;
class EditableRoom;
class FurnitureInUseDataBase;
class PlaceableDecorationItemController;
class PlayerRoomsController;
class SetInventoryData;

/// Knows the rooms of the zone, which of them is being decorated, and whether edit mode is on.
class DecorationManager : public Component {
public:
    using Item = PlaceableDecorationItemController;
    using Rooms = std::vector<Ref<EditableRoom>>;

    static Ref<DecorationManager> Instance();
    /// Call it once the zone's rooms have woken.
    void Init();

    // Rooms register themselves when they wake.
    void AddRoomToHouse(Ref<EditableRoom> room);
    void RemoveRoomFromHouse(Ref<EditableRoom> room);
    void AddRoomInWorld(Ref<EditableRoom> room);
    void RemoveRoomInWorld(Ref<EditableRoom> room);
    /// For a zone switch.
    void ClearRooms();
    /// Lists every active room of the scene anew, plots too.
    void GetRoomsInHouse();

    /// By activity id; the first is the zone's main room.
    Rooms RoomsInHouse() const { return roomsInHouse; }
    Rooms RoomsInWorld() const { return roomsInWorld; }
    Rooms AllRooms() const;
    // By the name of the layout variable. They log an error when there is no such room.
    Ref<EditableRoom> GetRoomInWorld(const std::string& key) const;
    Ref<EditableRoom> GetRoomInHouse(const std::string& key) const;
    /// The nearest active room of the player's; may be empty.
    Ref<EditableRoom> GetClosetRoom(Vec3 position) const;
    /// The room being decorated; empty only in a zone without rooms.
    Ref<EditableRoom> CurrentRoom();
    void SetCurrentRoom(Ref<EditableRoom> room) { currentRoom = room; }
    /// Starts decorating the player's room that is nearest to the camera.
    void SetCameraClosetRoom();
    void ToggleSnapRoom(bool flag);

    // The player's house and its sets (house/places/HouseSets.cpp)

    /// Empty in a zone without one, as is the room.
    Ref<PlayerRoomsController> PlayerRoomController() const { return playerRoomController; }
    Ref<EditableRoom> PlayerRoom() const;
    /// Asks first. Both do nothing for the set in use, or while a swap runs.
    void SwapSetPopup(Ref<SetInventoryData> set);
    /// Behind a curtain, stores all that is in the player's room and puts the set's version in its place.
    void SwapSet(Ref<SetInventoryData> set);

    bool IsEditingModeOn() const { return isEditingModeOn; }
    /// Only sets the flag.
    void EnterDecorationMode() { isEditingModeOn = true; }
    /// What a decoration screen does as it opens: sets the flag and tells everyone.
    void BeginDecorating();
    /// Ends edit mode and saves every room.
    void ExitDecorationMode();
    bool MenuOpen() const { return menuOpen; }
    void SetMenuOpen(bool value) { menuOpen = value; }
    /// Restricts decorating to one room until edit mode ends. Gives that room; empty when there is none.
    Ref<EditableRoom> OpenEditLockRoom(const std::string& roomID, bool isHouse);
    bool IsEditLockedRoom() const { return isEditLockedRoom; }
    Ref<EditableRoom> LockedEditableRoom() const { return lockedEditableRoom; }

    Ref<Item> SelectedPlaceable() const { return selectedPlaceable; }
    void SetSelectedPlaceable(Ref<Item> item) { selectedPlaceable = item; }
    void DeselectCurrentPlaceable();
    /// Places and selects a copy of the template in the current room; empty when it has no space.
    Ref<Item> QuickPlaceFurnitureInHouse(Ref<Item> placeable);
    /// A copy of the template that belongs to the current room but stands nowhere yet: give it OnBeginDrag.
    Ref<Item> GenerateDragPleaceable(Ref<Item> placeable, Vec3 position);
    static void ResetFloorAndWalls();

    /// How many copies are in use, in any zone, unsaved edits included.
    int SpawnedItemsOnHouse(const DecorationItemData& item) const;
    /// The same for every decoration at once, which costs no more than asking for one.
    FurnitureInUseDataBase ItemsInUse() const;
    /// How many surfaces of the player's active rooms among these show the material.
    static int CheckMaterialItemsUsed(const Rooms& rooms, const DecorationItemData& item);

    // How dragged things hang from the finger, and look.
    Vec3 CellOffsetPos() const;
    float FurnitureOffset() const { return furnitureOffset; }
    float CharacterOffset() const { return characterOffset; }
    Vec3 OffsetWall() const { return offsetWall; }
    Color BlockColor() const { return blockColor; }
    Color UnavailablePosColor() const { return unavailablePosColor; }

    Event<bool> SwitchEditMode;
    Event<> OnSwapSet;

private:
    int WakeOrder() const override { return -50; }
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void SortHouse();
    void SaveRooms();
    void ShowGuides(bool editing);
    bool CanSwapTo(Ref<SetInventoryData> set) const;
    Task<> SwapSetRoutine(Ref<SetInventoryData> set);
    Task<> ActivateNewSet(Ref<SetInventoryData> set);

    float furnitureOffset = 0.25f;
    float characterOffset = 0.25f;
    Vec3 offsetWall{0};
    Vec3 cellOffsetPos{0, 0.4f, 0};
    Color blockColor{0.5f, 0.5f, 0.5f, 1};
    Color unavailablePosColor{1, 0.55f, 0.55f, 0.85f};

    Rooms roomsInHouse;
    Rooms roomsInWorld;
    Ref<PlayerRoomsController> playerRoomController;
    engine::Routine swap;
    Ref<EditableRoom> currentRoom;
    Ref<EditableRoom> lockedEditableRoom;
    Ref<Item> selectedPlaceable;
    bool isEditingModeOn = false;
    bool isEditLockedRoom = false;
    bool menuOpen = false;

    DESCRIBED(DecorationManager);
};

} // namespace trovelle
