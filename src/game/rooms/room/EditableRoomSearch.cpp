/*
 * Finds places for items and puts new ones there. Floor searches walk outwards from a start cell
 * in a spiral and take the first area that is free, while wall searches measure every cell of both
 * walls and keep the nearest. SpawnPlaceable ties this together: it searches from the room's
 * centre, creates the item, turns it as the search asked, then places and selects it. The searches
 * themselves change no occupancy, so an area found is only good until something else takes it.
 */
#include "engine/base/Random.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/neighbours/idols/InteractionFurniture.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/grid/Spiral.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {
namespace {

// Caps the cells that GetRandomPositionsForPlaceables looks at, so that a large plot does not have
// every cell checked.
constexpr int mostScatterCells = 500;
constexpr float clearanceRadius = 0.15f;
/// From the room's centre to where a picture looks best: half way along the right wall, at eye level.
constexpr Vec2 bestWallSpot{2, 1.7f};

Ref<engine::Collider> FurnitureAt(Vec2 point) {
    return engine::Physics::OverlapCircle(point, clearanceRadius, {"Furniture"});
}

} // namespace

std::vector<Vec3i> EditableRoom::SearchCells(Vec3i start, PlaceableType type) const {
    return SpiralSearch(start, MapFor(type)->CellBounds());
}

std::optional<CellBox> EditableRoom::GetAvailablePositionForPlaceable(const Item& placeable,
                                                                      bool& shouldRotatePlaceable) const {
    const Vec2i size = placeable.ItemData()->ItemSize();
    const PlaceableType type = placeable.PlaceableType();
    if (type == PlaceableType::Wall) {
        const auto area = GetClosestWallArea(size, Vec2(RoomCenterPos()) + bestWallSpot);
        // The size is given as the right wall has it, so a place on the left wall needs the item
        // flipped. The flag is also true when nothing was found and means something only together
        // with an area.
        shouldRotatePlaceable = !area || IsLeftWall(area->origin);
        return area;
    }
    const auto area = GetAvailablePositionForPlaceable(Footprint({}, size), type);
    shouldRotatePlaceable = !area;
    // The area returned already has the turned size: an item of 2 by 1 that fits only into a gap
    // of 1 by 2 gets that gap, with the flag set.
    return area ? area : GetAvailablePositionForPlaceable(Footprint({}, Swapped(size)), type);
}

std::optional<CellBox> EditableRoom::GetAvailablePositionForPlaceable(const CellBox& placeable,
                                                                      PlaceableType type) const {
    return GetClosetsPositionForPlaceable(placeable, type, RoomCenterPos());
}

std::optional<CellBox> EditableRoom::GetClosetsPositionForPlaceable(const CellBox& placeable,
                                                                    PlaceableType type, Vec2 position) const {
    // The order of the cells does the choosing: the first free area is the closest in the spiral,
    // so no distances are compared.
    for (const Vec3i cell : SearchCells(CellAt(position), type)) {
        const CellBox area = Footprint(cell, placeable.size);
        if (CanTakeArea(area, type)) {
            return area;
        }
    }
    return std::nullopt;
}

std::optional<CellBox> EditableRoom::GetClosestWallArea(Vec2i itemSize, Vec2 position) const {
    std::optional<CellBox> closest;
    float leastDistance = std::numeric_limits<float>::max();
    for (const Vec3i cell : wallTilemap->CellBounds().Cells()) {
        const bool isLeft = IsLeftWall(cell);
        // Height runs along x on the right wall and along y on the left, so an item of 3 by 2
        // takes 2 by 3 cells on the left.
        const CellBox area = Footprint(cell, isLeft ? Swapped(itemSize) : itemSize);
        const float distance = glm::distance(Vec2(WallPlane(!isLeft)->CellCenterWorld(cell)), position);
        // The distance is tested first, so that occupancy is looked up only for cells that would
        // beat the best so far.
        if (distance < leastDistance && CanTakeArea(area, PlaceableType::Wall)) {
            closest = area;
            leastDistance = distance;
        }
    }
    return closest;
}

std::optional<CellBox> EditableRoom::GetRandomPositionForPlaceable(const CellBox& placeable,
                                                                   PlaceableType type) const {
    for (const Vec3i cell : SearchCells(CellAt(RoomCenterPos()), type)) {
        const CellBox area = Footprint(cell, placeable.size);
        // Nothing is drawn by chance here: this is the spiral from the centre again, but it also
        // passes over places where interaction furniture stands at the corner.
        if (CanTakeArea(area, type) && !InteractionFurniture::At(CornerOf(cell, type))) {
            return area;
        }
    }
    return std::nullopt;
}

std::vector<CellBox> EditableRoom::GetRandomPositionsForPlaceables(const CellBox& placeable,
                                                                   PlaceableType type,
                                                                   int countPositions) const {
    const auto map = MapFor(type);
    std::vector<Vec3i> cells = SpiralSearch(CellAt(RoomCenterPos()), map->CellBounds(), mostScatterCells);
    // Shuffling before the split leaves both the free and the spare areas in random order.
    engine::Random::Shuffle(cells);
    std::vector<CellBox> areas;
    std::vector<CellBox> spare;
    for (const Vec3i cell : cells) {
        // Wall areas must at least start on a free wall cell, even those kept as spares.
        if (type == PlaceableType::Wall && !Occupancy(map).Allows(cell, type)) {
            continue;
        }
        const CellBox area = Footprint(cell, placeable.size);
        if (!CanTakeArea(area, type)) {
            // Spares may overlap furniture or reach past the edge. An area that the map calls free
            // but that has a furniture collider at its corner goes into neither list.
            spare.push_back(area);
        } else if (!FurnitureAt(CornerOf(cell, type))) {
            areas.push_back(area);
        }
    }
    areas.insert(areas.end(), spare.begin(), spare.end());
    // With five asked for, three free and ten spare, the result is the three and two spares. A
    // count of 0 or less still asks for one, and the list can be shorter than the count.
    areas.resize(std::min<size_t>(areas.size(), std::max(countPositions, 1)));
    return areas;
}

bool EditableRoom::CanSpawnPlaceable(const Item& placeable) const {
    bool shouldRotate = false;
    // The count of free cells comes first, as it can rule out a full room without a search. Free
    // cells alone do not suffice: the item has to fit in one of its two orientations.
    return !IsRoomFull(placeable.PlaceableType()) && GetNode().ActiveInHierarchy() &&
           GetAvailablePositionForPlaceable(placeable, shouldRotate);
}

bool EditableRoom::HasFreeLimitPositions(const CellBox& areaToTake, PlaceableType type) const {
    // Counts cells without regard to their shape: an item of 2 by 3 needs six free cells, which
    // may be scattered. Anything that does not go on the floor passes at once.
    return type != PlaceableType::Floor ||
           GetAvailablePlaces(MainTileMap()->CellBounds(), type) >= areaToTake.size.x * areaToTake.size.y;
}

Ref<EditableRoom::Item> EditableRoom::SpawnPlaceable(const Item& placeable) {
    bool shouldRotate = false;
    const auto area = GetAvailablePositionForPlaceable(placeable, shouldRotate);
    if (!area) {
        return nullptr;
    }
    // Made anew from the item's id, so nothing of the template's own state, such as its
    // orientation, is carried over.
    const Ref<Item> item = CreateItem(placeable.ItemData()->ID());
    if (item->PlaceableType() == PlaceableType::Wall) {
        // A wall item is told either way, while a floor item is turned only when needed. Both
        // happen before Place, because the area found is for the item as turned.
        item->FlipWallDeco(shouldRotate);
    } else if (shouldRotate) {
        Log::Info("should rotate says so");
        item->SetOrientation(Item::Orientation::Left);
    }
    item->Place(*area);
    item->Select();
    OnSpawnNewDecoration->Raise();
    return item;
}

} // namespace trovelle
