/*
 * Runs the top of a piece of furniture that can carry others: it finds the surface under a point,
 * converts between points and its cells, highlights where a dragged piece would go and keeps the
 * list of its load. Cells are counted in the surface's own unmirrored grid, so positions and sizes
 * are converted when the carrier is mirrored. The main tilemap holds which cells are taken, and
 * the selection tilemap only the highlight. StackPlace adds a piece to the list and keeps the
 * claim it gets back, and LeaveCells undoes both.
 */
#include "game/rooms/items/StackManager.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {
namespace {

/// Orders the items that share a place in the drawing order: the farther one has the greater z.
constexpr float depthPerCell = 0.01f;

} // namespace

DESCRIBE(StackManager, Component) {
    type.Field("mainTilemap", &StackManager::mainTilemap).Required();
    type.Field("selectionTilemap", &StackManager::selectionTilemap).Required();
    type.Field("stackedFloorParent", &StackManager::stackedFloorParent).Required();
}

Ref<StackManager> StackManager::FindStackableArea(Vec2 point) {
    for (const auto hit : engine::Physics::OverlapPointAll(point, {"StackableArea"})) {
        const auto surface = hit->GetComponent<StackManager>();
        const auto carrier = surface->PlaceableParent();
        // The first hit whose carrier is at rest, unlocked and open to touches wins; a carrier in
        // hand is passed over. Colliders on this layer are expected to have a StackManager.
        if (carrier->Placed() && !carrier->IsLocked() && carrier->Collider()->Enabled()) {
            return surface;
        }
    }
    return nullptr;
}

Ref<StackManager::Item> StackManager::PlaceableParent() const {
    return GetComponentInParent<Item>();
}

Ref<StackManager::Item> StackManager::TryGetClosetFurniture(Vec2 point) const {
    Ref<Item> closest;
    float leastDistance = std::numeric_limits<float>::max();
    for (const auto item : currentPlaceables) {
        const float distance = glm::distance(Vec2(item->GetNode().Position()), point);
        // At equal distance the later item in the list wins.
        if (item->Collider()->OverlapPoint(point) && distance <= leastDistance) {
            closest = item;
            leastDistance = distance;
        }
    }
    return closest;
}

// These two leave the nodes' own scale out, because a carrier that has just landed is still wobbling.

Vec3i StackManager::CellAt(Vec2 point) const {
    const auto carrier = PlaceableParent();
    // Undoes the flip before asking the grid: with a mirrored carrier at x 5, a point at x 4 has
    // an offset of +1. CornerOf goes the opposite way and gives 4 again.
    const Vec2 offset = (point - carrier->currentPos) * Vec2(carrier->IsMirrored() ? -1 : 1, 1);
    return mainTilemap->GetGrid().LocalToCell(offset - Vec2(GetNode().LocalPosition()));
}

Vec2 StackManager::CornerOf(Vec3i cell) const {
    const auto carrier = PlaceableParent();
    const Vec2 offset = Vec2(GetNode().LocalPosition()) + mainTilemap->GetGrid().CellToLocal(Vec2(cell));
    return carrier->currentPos + offset * Vec2(carrier->IsMirrored() ? -1 : 1, 1);
}

CellBox StackManager::Converted(const CellBox& area) const {
    // A horizontal flip exchanges the two isometric axes, so 2 by 1 in the room covers 1 by 2 in
    // the surface's grid. The origin is already a cell of that grid.
    return Footprint(area.origin, PlaceableParent()->IsMirrored() ? Swapped(area.size) : Vec2i(area.size));
}

bool StackManager::CanTakeArea(const CellBox& area) const {
    return Occupancy(mainTilemap).Allows(Converted(area), PlaceableType::Floor);
}

bool StackManager::FollowPlaceable(const CellBox& area, Vec2 point) {
    const CellBox moved = Footprint(CellAt(point), area.size);
    const bool isFree = CanTakeArea(moved);
    // Clearing also disables the tilemap, so it has to come before the enabling.
    ClearPreviousArea();
    selectionTilemap->SetEnabled(true);
    selectionTilemap->SetSortingOrder(PlaceableParent()->OrderOfColumn(PlaceableParent()->currentPos.x) + 1);
    Occupancy(selectionTilemap)
        .Fill(Converted(moved),
              isFree ? RoomTileType::HighlightStackableGood : RoomTileType::HighlightStackableBad);
    return isFree;
}

void StackManager::ClearPreviousArea() {
    selectionTilemap->ClearAllTiles();
    // Even empty, it would bring the carrier forward for touches.
    selectionTilemap->SetEnabled(false);
}

CellClaim StackManager::AddStackable(Item& item) {
    const CellBox area = item.ItemArea();
    // A piece at cell (2, 1) gets z 0.03. The anchor must be set before the call, as StackPlace
    // does.
    const float depth = depthPerCell * static_cast<float>(area.origin.x + area.origin.y);
    item.GetNode().SetParent(stackedFloorParent, engine::Keep::LocalPose);
    item.GetNode().SetLocalPosition(Vec3(mainTilemap->GetGrid().CellToLocal(Vec2(area.origin)), depth));
    currentPlaceables.push_back(item);
    return Occupancy(mainTilemap).Take(Converted(area), PlaceableType::Floor);
}

void StackManager::RemoveStackable(Item& item) {
    // Leaves the tilemap alone: the cells become free when the piece releases its claim.
    std::erase(currentPlaceables, &item);
}

void StackManager::UpdateStacksPositions() {
    for (const auto item : currentPlaceables) {
        item->SetCurrentRoom(PlaceableParent()->CurrentRoom());
        // Uses the carrier's new position, so Place sets that first. The record and the sorting
        // below both read the position set here.
        item->currentPos = CornerOf(item->anchor);
        item->dataToSave = item->MakeRecord();
        item->JoinRoom();
        item->SetSorting();
    }
}

void StackManager::ClearStacakbles() {
    // Walks a copy, because storing a piece makes it leave its cells and so erases it from the
    // real list.
    for (const auto item : std::vector(currentPlaceables)) {
        item->StorePlaceable(false);
    }
}

} // namespace trovelle
