#pragma once

#include <memory>
#include <optional>

#include "game/neighbours/spots/AceptableMask.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"
#include "game/rooms/grid/Occupancy.hpp"
#include "game/rooms/records/RoomData.hpp"

namespace engine {
class Animator;
class Picture;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class EditableWallFloor;
class MaterialDecorationItemData;
class PlaceableDecorationItemController;
class RoomEditLimits;
class RoomLayoutConfig;
class SetInventoryData;
struct AuthoredPlaceable;

/// A room of the house, a compact or a plot in the town: a grid of cells, its surfaces, and the items on
/// them.
///
/// Cell (0, 0) is the floor's front corner. The walls continue the floor's numbering upwards: over a floor of
/// 8 by 8, the right wall has the cells (8 + height, y) and the left wall (x, 8 + height).
class EditableRoom : public Component {
public:
    using Item = PlaceableDecorationItemController;

    static inline Global<Event<Ref<DecorationItemData>>> OnItemPlaced;
    static inline Global<Event<Ref<DecorationItemData>>> OnItemRemoved;
    /// An item was put into a room automatically.
    static inline Global<Event<>> OnSpawnNewDecoration;

    bool IsWorldGrid() const { return isWorldGrid; }
    bool IsUnlocked() const;
    void SetUnlocked(bool value) { isUnlocked = value; }
    ActivityZoneType ZoneType() const { return zoneType; }
    /// The set of the player's house that this version of the room stands for; may be empty.
    Ref<trovelle::SetInventoryData> SetInventoryData() const { return setInventoryData; }
    Ref<RoomLayoutConfig> LayoutConfig() const;
    Ref<RoomEditLimits> RoomLimits() const;
    /// The parent of the surfaces and their colliders.
    Ref<Node> Colliders() const { return colliders; }
    bool FurnitureLoaded() const { return furnitureLoaded; }

    // Cells (EditableRoomCells.cpp)

    Ref<engine::Grid> Grid() const { return grid; }
    /// The occupancy map in use: a tutorial's, the temporary one, or the main one.
    Ref<engine::Tilemap> MainTileMap() const;
    Ref<engine::Tilemap> WallTilemap() const { return wallTilemap; }
    Ref<engine::Tilemap> ReferenceMap() const { return referenceTileMap; }
    /// The floor's far corner. What lies to the right of it belongs to the right wall.
    Ref<Node> WallFlipLimit() const { return maxGridLimit; }
    Vec3i MinGridLimit() const;
    Vec3i MaxGridLimit() const;
    Vec3 RoomCenterPos() const;
    Vec3 RoomCenterWorldspace() const;
    /// Unlike the grid's own conversions, these two know the walls.
    Vec3i CellAt(Vec2 point, PlaceableType type = PlaceableType::Floor) const;
    Vec3 CornerOf(Vec3i cell, PlaceableType type = PlaceableType::Floor) const;
    bool IsLeftWall(Vec3i wallCell) const;
    /// The order on the layer "Furniture" of whatever stands in this cell.
    int SortingOrderOf(Vec3i cell) const;

    bool CanTakeArea(const CellBox& areaToTake, PlaceableType type) const;
    /// Whether something stands on this cell of the floor. A cell off the floor holds nothing.
    bool IsTaken(Vec3i cell) const;
    /// Keep the claim and release that, rather than calling ClearArea, where the cells may not have been
    /// free.
    CellClaim TakeArea(const CellBox& area, PlaceableType type, bool forceMain = false);
    void ClearArea(const CellBox& areaToClear, PlaceableType type);
    bool IsRoomFull(PlaceableType type) const;
    int GetAvailablePlaces(const CellBox& area, PlaceableType type) const;
    void ForceSetTilesBlockType(const CellBox& area, RoomTileType typeToAssign, bool references);
    void ForceSetTilesCellsType(const std::vector<Vec2i>& cells, RoomTileType typeToAssign, bool references);
    void ToggleTemporalTile(bool active, bool render);

    /// Moves the area to the cell under the point, highlights it, and says whether it is free.
    bool FollowPlaceable(CellBox& placeableArea, Vec2 position, PlaceableType type, bool forceGood = false);
    void ClearSelectionArea(const CellBox& areaToClear);
    void ClearPreviousArea() { ClearSelectionArea(prevArea); }
    void ClearAllSelectionHighlights();
    void SetTilemapFloor();
    void ToggleWallOrientation(bool right);

    // Finding space (EditableRoomSearch.cpp). Only the size of `placeable` is used.

    std::optional<CellBox> GetAvailablePositionForPlaceable(const Item& placeable,
                                                            bool& shouldRotatePlaceable) const;
    std::optional<CellBox> GetAvailablePositionForPlaceable(const CellBox& placeable,
                                                            PlaceableType type) const;
    std::optional<CellBox> GetClosetsPositionForPlaceable(const CellBox& placeable, PlaceableType type,
                                                          Vec2 position) const;
    /// The nearest place on either wall for an item of this size as the right wall has it.
    std::optional<CellBox> GetClosestWallArea(Vec2i itemSize, Vec2 position) const;
    std::optional<CellBox> GetRandomPositionForPlaceable(const CellBox& placeable, PlaceableType type) const;
    /// Free areas in random order, topped up with occupied ones when there are too few.
    std::vector<CellBox> GetRandomPositionsForPlaceables(const CellBox& placeable, PlaceableType type,
                                                         int countPositions) const;
    bool CanSpawnPlaceable(const Item& placeable) const;
    bool HasFreeLimitPositions(const CellBox& areaToTake, PlaceableType type) const;
    /// Places a copy of the template where there is space; empty when there is none.
    Ref<Item> SpawnPlaceable(const Item& placeable);

    // Items (EditableRoomItems.cpp)

    /// Those on the floor and the walls, without what is stacked on them.
    std::vector<Ref<Item>> PlaceablesInRoom() const;
    /// An item that belongs to this room but stands nowhere yet; empty for an unknown id.
    Ref<Item> CreateItem(int itemId);
    PlaceableData RecordOf(const AuthoredPlaceable& authored) const;
    void LoadPlaceables(const std::vector<PlaceableData>& records, const std::string& ownerID,
                        AceptableMask aceptable, bool closeCompact);
    /// Empty when the record names no item, or its cells are taken in a room of the player's.
    Ref<Item> LoadSinglePlaceable(const PlaceableData& data, const std::string& ownerID,
                                  AceptableMask aceptable, bool animate);
    void AddItem(std::shared_ptr<PlaceableData> data, Ref<DecorationItemData> item);
    /// The record may be null, as for a material.
    void RemoveItem(const std::shared_ptr<PlaceableData>& data, Ref<DecorationItemData> item, bool notify);
    void UpdateOwner(AceptableMask mask, const std::string& ownerID);
    /// Returns every item to the inventory, and saves the empty room.
    void CleanRoom();
    /// Returns what is stacked on the furniture to the inventory.
    void PurgeAllFloors();
    /// Whether one more lamp may shine. If it outranks the weakest of a full room, that one goes out.
    bool CanUseLighting(const PlaceableData* pleaceableData, int priority);

    Event<Ref<DecorationItemData>> onRoomItemRemoved;

    // Surfaces and looks (EditableRoomLooks.cpp)

    std::vector<Ref<EditableWallFloor>> Surfaces() const;
    std::vector<Ref<EditableWallFloor>> Surfaces(FloorWallType type) const;
    std::vector<Ref<EditableWallFloor>> EditableWalls() const { return Surfaces(FloorWallType::Wall); }
    std::vector<Ref<EditableWallFloor>> EditableFloors() const { return Surfaces(FloorWallType::Floor); }
    std::vector<Ref<EditableWallFloor>> EditableShelves() const { return Surfaces(FloorWallType::Shelves); }
    void SetWallpaper(Ref<MaterialDecorationItemData> wallpaperData, const std::string& wallID);
    void SetFloor(Ref<MaterialDecorationItemData> floorData, const std::string& floorID);
    void SetShelve(Ref<MaterialDecorationItemData> floorData, const std::string& shelveID);
    /// Covers the first surface of the kind that does not show the material yet.
    void SetAnyMaterial(Ref<MaterialDecorationItemData> matData, FloorWallType type);
    /// One wall for each call.
    void SetWallpaperAll(Ref<MaterialDecorationItemData> wallpaperData);
    /// Hangs any object under the surface that it stands on.
    void SetPlaceableParent(Ref<Node> placeable, PlaceableType type);

    void ToggleOpenSet(bool flag, bool doAnimation, Ref<engine::Picture> keyIcon = {});
    void ClosedTap();
    void SetCompactReadyOpen();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<engine::Tilemap> MapFor(PlaceableType type) const;
    Ref<engine::Tilemap> WallPlane(bool right) const { return right ? wallTilemap : leftwall; }
    /// Whether the wall item fits there.
    bool PaintWallHighlight(const CellBox& area);
    std::vector<Vec3i> SearchCells(Vec3i start, PlaceableType type) const;
    bool ShowsFurnitureOf(const std::string& ownerID) const;
    void LoadStackableChildren(const PlaceableData& data, Item& carrier);
    void StoreEverything();
    void RelightOneLamp();
    void SetMaterial(Ref<MaterialDecorationItemData> material, FloorWallType type, const std::string& id);
    bool HasCompactLook() const;
    void PlayCompactState(std::string_view state);
    Task<> OpenBFDEnumerator(Ref<engine::Picture> icon);

    bool isWorldGrid = false;
    bool isUnlocked = false;
    ActivityZoneType zoneType = ActivityZoneType::House;
    Ref<trovelle::SetInventoryData> setInventoryData;
    Ref<engine::Grid> grid;
    Ref<engine::Tilemap> mainTilemap;
    /// Holds the cells of both walls, and lies on the right one.
    Ref<engine::Tilemap> wallTilemap;
    /// Only says where the left wall lies.
    Ref<engine::Tilemap> leftwall;
    Ref<engine::Tilemap> selectionTilemap;
    Ref<engine::Tilemap> referenceTileMap;
    Ref<engine::Tilemap> temporalTilemap;
    std::vector<Ref<engine::Tilemap>> tutorialmaps;
    Ref<Node> minGridLimit;
    Ref<Node> maxGridLimit;
    Ref<Node> centerRoom;
    Ref<Node> colliders;
    int limitLighting = 8;
    Ref<Node> closeSet;
    Ref<Node> openSet;
    Ref<engine::Animator> compactAnim;

    CellBox prevArea;
    bool furnitureLoaded = false;

    DESCRIBED(EditableRoom);
};

} // namespace trovelle
