#pragma once

#include "engine/render/Grid.hpp"
#include "game/Common.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/grid/RoomTileType.hpp"

namespace engine {
class Tilemap;
} // namespace engine

namespace trovelle {

using engine::CellBox;

/// The cells that one thing took. Giving them back through this never frees what something else holds.
struct CellClaim {
    Ref<engine::Tilemap> map;
    PlaceableType type = PlaceableType::Floor;
    std::vector<Vec3i> cells;

    /// Does nothing the second time.
    void Release();
};

/// The rules of floors, walls and table tops, over a tilemap whose tiles say what is in each cell.
///
/// Furniture may stand on a carpet and a carpet may slide under furniture, but no cell holds two of a kind.
/// A cell without a tile is outside, and never free.
class Occupancy {
public:
    explicit Occupancy(Ref<engine::Tilemap> map) : map(map) {}

    bool Allows(Vec3i cell, PlaceableType type) const;
    bool Allows(const CellBox& area, PlaceableType type) const;
    int CountFree(const CellBox& area, PlaceableType type) const;
    /// Takes those cells of the area that are free for the kind.
    CellClaim Take(const CellBox& area, PlaceableType type) const;
    void Release(const std::vector<Vec3i>& cells, PlaceableType type) const;

    /// Empty where there is no tile.
    RoomTileType At(Vec3i cell) const;
    void Set(Vec3i cell, RoomTileType state) const;
    void Fill(const CellBox& area, RoomTileType state) const;

private:
    Ref<engine::Tilemap> map;
};

/// The block of cells that something of this size covers from its anchor.
inline CellBox Footprint(Vec3i anchor, Vec2i size) {
    return {Vec3i(anchor.x, anchor.y, 0), Vec3i(size, 1)};
}

inline Vec2i Swapped(Vec2i size) {
    return {size.y, size.x};
}

} // namespace trovelle
