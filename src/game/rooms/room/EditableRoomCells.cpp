/*
 * Translates between points and cells, keeps the record of which cells are occupied, and paints
 * the highlight under an item being moved. Floor questions go to whichever occupancy map
 * MainTileMap picks at that moment, wall questions to the one map that holds both walls.
 * FollowPlaceable remembers the area it lit in prevArea, so that the next call can put it out
 * before lighting another. Wall cells are told apart by their number, wall points by the side of
 * the floor's far corner they lie on.
 */
#include "engine/render/Tilemap.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr int highlightOrder = 10;

} // namespace

// During the tutorial this is more than a lookup: each call switches on the map of the current
// step and switches off the others. Afterwards the temporary map stands in for the main one for as
// long as its node is active.
Ref<engine::Tilemap> EditableRoom::MainTileMap() const {
    if (tutorialmaps.empty() || MirelTutorialController::BuyFinished()) {
        return temporalTilemap && temporalTilemap->GetNode().ActiveSelf() ? temporalTilemap : mainTilemap;
    }
    // The step is held within the list, so that with three maps a tutorialDecos of 5 still gives
    // the last one, index 2.
    const int step = engine::Clamp(MirelGameManager::TutorialController()->tutorialDecos, 0,
                                   static_cast<int>(tutorialmaps.size()) - 1);
    for (const auto map : tutorialmaps) {
        map->SetActive(map == tutorialmaps[step]);
    }
    return tutorialmaps[step];
}

Ref<engine::Tilemap> EditableRoom::MapFor(PlaceableType type) const {
    return type == PlaceableType::Wall ? wallTilemap : MainTileMap();
}

Vec3i EditableRoom::MinGridLimit() const {
    return CellAt(minGridLimit->Position());
}

Vec3i EditableRoom::MaxGridLimit() const {
    return CellAt(maxGridLimit->Position());
}

Vec3 EditableRoom::RoomCenterPos() const {
    return centerRoom->Position();
}

Vec3 EditableRoom::RoomCenterWorldspace() const {
    const Vec3i low = MinGridLimit();
    return CornerOf(low + (MaxGridLimit() - low + Vec3i(1, 1, 0)) / 2 + Vec3i(1, 1, 0));
}

Vec3i EditableRoom::CellAt(Vec2 point, PlaceableType type) const {
    if (type != PlaceableType::Wall) {
        return grid->WorldToCell(point);
    }
    // A point exactly above the corner counts as the left wall. FollowPlaceable makes the same
    // comparison to place the highlight, and the two must agree or the cell would be drawn on the
    // wrong wall.
    return WallPlane(point.x > maxGridLimit->Position().x)->WorldToCell(point);
}

Vec3 EditableRoom::CornerOf(Vec3i cell, PlaceableType type) const {
    return type == PlaceableType::Wall ? WallPlane(!IsLeftWall(cell))->CellToWorld(cell)
                                       : grid->CellToWorld(cell);
}

bool EditableRoom::IsLeftWall(Vec3i wallCell) const {
    // With the far corner in cell (7, 7), the wall cell (3, 9) is on the left and (9, 3) on the
    // right.
    return wallCell.y > MaxGridLimit().y;
}

int EditableRoom::SortingOrderOf(Vec3i cell) const {
    // Counted on the town's grid, so that characters and scenery sort with the furniture wherever they hang.
    constexpr float halfRow = 0.125f;
    return Scenery::SortingOrderAt(CornerOf(cell).y + halfRow);
}

bool EditableRoom::CanTakeArea(const CellBox& areaToTake, PlaceableType type) const {
    return Occupancy(MapFor(type)).Allows(areaToTake, type);
}

bool EditableRoom::IsTaken(Vec3i cell) const {
    const Occupancy floor(MainTileMap());
    // The test for Empty keeps a cell without a floor tile from counting as taken merely because
    // nothing may stand there.
    return floor.At(cell) != RoomTileType::Empty && !floor.Allows(cell, PlaceableType::Floor);
}

// With forceMain the tutorial and temporary maps are passed over. Walls have a single map, so the
// flag changes nothing for them.
CellClaim EditableRoom::TakeArea(const CellBox& area, PlaceableType type, bool forceMain) {
    ClearAllSelectionHighlights();
    return Occupancy(forceMain && type != PlaceableType::Wall ? mainTilemap : MapFor(type)).Take(area, type);
}

// The map is looked up anew here, so the release has to come while the map that the cells were
// taken on is still the one in use.
void EditableRoom::ClearArea(const CellBox& areaToClear, PlaceableType type) {
    Log::Info("CALL CLEAR AREA {}", MainTileMap()->Name());
    Occupancy(MapFor(type)).Release(areaToClear.Cells(), type);
}

bool EditableRoom::IsRoomFull(PlaceableType type) const {
    // A single free cell is enough for the room not to be full, even if no item would fit there.
    return GetAvailablePlaces(MapFor(type)->CellBounds(), type) == 0;
}

int EditableRoom::GetAvailablePlaces(const CellBox& area, PlaceableType type) const {
    return Occupancy(MapFor(type)).CountFree(area, type);
}

void EditableRoom::ForceSetTilesBlockType(const CellBox& area, RoomTileType typeToAssign, bool references) {
    // Overwrites the cells whatever they held, and hands out no claim to undo it with.
    Occupancy(references ? referenceTileMap : MainTileMap()).Fill(area, typeToAssign);
}

void EditableRoom::ForceSetTilesCellsType(const std::vector<Vec2i>& cells, RoomTileType typeToAssign,
                                          bool references) {
    for (const Vec2i cell : cells) {
        // Each cell is filled as a block of 1 by 1, so the list may be scattered and in any order.
        ForceSetTilesBlockType(Footprint(Vec3i(cell, 0), Vec2i(1)), typeToAssign, references);
    }
}

void EditableRoom::ToggleTemporalTile(bool active, bool render) {
    if (temporalTilemap) {
        // The two switches are separate: active decides whether MainTileMap uses this map, render
        // only whether it is drawn. Active without render gives an occupancy map that works
        // unseen.
        temporalTilemap->SetActive(active);
        temporalTilemap->SetEnabled(render);
    }
}

bool EditableRoom::FollowPlaceable(CellBox& placeableArea, Vec2 position, PlaceableType type,
                                   bool forceGood) {
    // Has to come before prevArea is overwritten, or the cells lit by the last call would stay
    // lit.
    ClearPreviousArea();
    placeableArea.origin = CellAt(position, type);
    prevArea = placeableArea;
    if (type != PlaceableType::Wall) {
        SetTilemapFloor();
        // forceGood counts on the floor only; a wall item is always judged by its cells.
        const bool isGood = forceGood || CanTakeArea(placeableArea, type);
        Occupancy(selectionTilemap)
            .Fill(placeableArea, isGood ? RoomTileType::HighlightGood : RoomTileType::HighlightBad);
        return isGood;
    }
    ToggleWallOrientation(position.x > maxGridLimit->Position().x);
    return PaintWallHighlight(placeableArea);
}

// The free cells light up as far as the first that is not; met furniture turns the whole item red, while
// the end of the wall leaves what fits lit.
bool EditableRoom::PaintWallHighlight(const CellBox& area) {
    const Occupancy wall(wallTilemap);
    const Occupancy selection(selectionTilemap);
    for (const Vec3i cell : area.Cells()) {
        const RoomTileType state = wall.At(cell);
        if (state != RoomTileType::Available) {
            if (state == RoomTileType::Furniture) {
                // Also repaints the cells that this loop has already lit.
                selection.Fill(area, RoomTileType::HighlightBad);
            }
            return false;
        }
        // Whatever gets lit lies inside prevArea, which FollowPlaceable has just set, so its next
        // call clears a half-lit area as well.
        selection.Set(cell, RoomTileType::HighlightStackableGood);
    }
    return true;
}

void EditableRoom::ClearSelectionArea(const CellBox& areaToClear) {
    selectionTilemap->Fill(areaToClear, nullptr);
}

void EditableRoom::ClearAllSelectionHighlights() {
    selectionTilemap->ClearAllTiles();
    prevArea = {};
}

void EditableRoom::SetTilemapFloor() {
    selectionTilemap->SetGrid(grid);
    // Over the carpets, or a rug would hide where the sofa is about to land.
    selectionTilemap->SetSorting("Carpets", highlightOrder);
}

void EditableRoom::ToggleWallOrientation(bool right) {
    selectionTilemap->SetGrid(WallPlane(right)->GetGrid());
    // One below the order of the floor's far corner, so that the highlight is drawn behind
    // furniture standing there.
    selectionTilemap->SetSorting("Furniture", SortingOrderOf(MaxGridLimit()) - 1);
}

} // namespace trovelle
