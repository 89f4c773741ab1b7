#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/DataAsset.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Grid.hpp"

namespace engine {

class Picture;

/// What a cell of a Tilemap holds. Its picture is drawn for the default isometric cell.
class Tile final : public DataAsset {
public:
    Ref<Picture> picture;
    Color color;

    DESCRIBED(Tile);
};

/// A block of one tile, as content paints it. Without a tile it erases.
struct TileBlock {
    Ref<Tile> tile;
    Vec2i from{0};
    Vec2i size{1};

    DESCRIBED(TileBlock);
};

/// Sparse tiles on the axes of the Grid on or above its node, counted from its own node's origin.
/// Disabling it only hides the tiles. As in a Grid, a cell's z is ignored.
class Tilemap : public Drawable {
public:
    Ref<Tile> GetTile(Vec3i cell) const;
    bool HasTile(Vec3i cell) const { return bool(GetTile(cell)); }
    /// An empty tile erases.
    void SetTile(Vec3i cell, Ref<Tile> tile);
    // Blocks are in the order of CellBox::Cells.
    std::vector<Ref<Tile>> GetTilesBlock(const CellBox& box) const;
    void SetTilesBlock(const CellBox& box, std::span<const Ref<Tile>> block);
    void Fill(const CellBox& box, Ref<Tile> tile);
    void ClearAllTiles();
    /// The least box around all tiles, one cell deep.
    CellBox CellBounds() const;

    /// Throws when there is none.
    Grid& GetGrid() const;
    /// Lays the tiles on another grid, with that grid's origin too; empty goes back to its own.
    void SetGrid(Ref<Grid> value) { grid = value; }
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellCenterWorld(Vec3i cell) const;
    Vec3i WorldToCell(Vec2 world) const;

    /// How each picture is turned or slanted about its pivot. Unless set, it is fitted to the grid's cell.
    glm::mat2 Orientation() const;
    void SetOrientation(std::optional<glm::mat2> value) { orientation = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Draw(Painter& painter) override;

private:
    /// Keyed by minus y, then minus x, which is back to front.
    using Tiles = std::map<std::pair<int, int>, Ref<Tile>>;

    Tiles& GetTiles() const;
    const Node& Origin() const;

    std::vector<TileBlock> blocks;
    Ref<Grid> grid;
    /// Where a tile's pivot lies, in cells from its cell's corner.
    Vec2 tileAnchor{0.5f};
    Color color;
    std::optional<glm::mat2> orientation;
    /// Painted from the blocks on first use, so that it is right before the map wakes.
    mutable std::optional<Tiles> tiles;

    DESCRIBED(Tilemap);
};

} // namespace engine
