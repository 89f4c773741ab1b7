/*
 * Keeps the state of a cell in the tilemap itself, as the tile it holds, which TileBaseManager
 * turns into a RoomTileType and back. Take and Release look up the same table of steps in opposite
 * directions, and a CellClaim remembers which cells a Take changed, so that just those are given
 * back.
 */
#include "game/rooms/grid/Occupancy.hpp"

#include "engine/render/Tilemap.hpp"
#include "game/rooms/grid/TileBaseManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// What taking a cell makes of it. Releasing is the same step backwards.
struct Step {
    PlaceableType type;
    RoomTileType free;
    RoomTileType taken;
};

// A sofa on a carpet makes Combined; lifting the carpet first leaves Furniture, lifting the sofa
// first leaves Carpet. A type has a state at most once per side, so the lookup has one answer.
constexpr Step steps[] = {
    {PlaceableType::Floor, RoomTileType::Available, RoomTileType::Furniture},
    {PlaceableType::Floor, RoomTileType::Carpet, RoomTileType::Combined},
    {PlaceableType::Carpet, RoomTileType::Available, RoomTileType::Carpet},
    {PlaceableType::Carpet, RoomTileType::Furniture, RoomTileType::Combined},
    {PlaceableType::Wall, RoomTileType::Available, RoomTileType::Furniture},
};

const Step* FindStep(PlaceableType type, RoomTileType Step::* side, RoomTileType state) {
    const auto found = std::ranges::find_if(
        steps, [&](const Step& step) { return step.type == type && step.*side == state; });
    return found == std::end(steps) ? nullptr : found;
}

} // namespace

void CellClaim::Release() {
    if (map) {
        Occupancy(map).Release(cells, type);
    }
    // Emptied so that a second call has nothing to give back, even if something else has since
    // taken the cells.
    cells.clear();
}

bool Occupancy::Allows(Vec3i cell, PlaceableType type) const {
    return FindStep(type, &Step::free, At(cell)) != nullptr;
}

bool Occupancy::Allows(const CellBox& area, PlaceableType type) const {
    return std::ranges::all_of(area.Cells(), [&](Vec3i cell) { return Allows(cell, type); });
}

int Occupancy::CountFree(const CellBox& area, PlaceableType type) const {
    return static_cast<int>(
        std::ranges::count_if(area.Cells(), [&](Vec3i cell) { return Allows(cell, type); }));
}

CellClaim Occupancy::Take(const CellBox& area, PlaceableType type) const {
    CellClaim claim{map, type, {}};
    for (const Vec3i cell : area.Cells()) {
        // Cells that are not free are skipped, so the claim may be smaller than the area; a caller
        // that needs it whole has to ask Allows first.
        if (const Step* step = FindStep(type, &Step::free, At(cell))) {
            Set(cell, step->taken);
            claim.cells.push_back(cell);
        }
    }
    return claim;
}

void Occupancy::Release(const std::vector<Vec3i>& cells, PlaceableType type) const {
    for (const Vec3i cell : cells) {
        if (const Step* step = FindStep(type, &Step::taken, At(cell))) {
            Set(cell, step->free);
        }
    }
}

RoomTileType Occupancy::At(Vec3i cell) const {
    return MirelGameManager::TileBaseManager()->GetTileType(map->GetTile(cell));
}

void Occupancy::Set(Vec3i cell, RoomTileType state) const {
    map->SetTile(cell, MirelGameManager::TileBaseManager()->GetTileBase(state));
}

void Occupancy::Fill(const CellBox& area, RoomTileType state) const {
    map->Fill(area, MirelGameManager::TileBaseManager()->GetTileBase(state));
}

} // namespace trovelle
