/*
 * Holds tiles in a sorted map whose order is also the drawing order. The map is painted from the
 * content's blocks on first use, and from then on reads and edits go to the map and leave the
 * blocks as they were. Cell positions come from the grid's axes and are then carried into the
 * world by Origin, which is the chosen grid's node or else the map's own.
 */
#include "engine/render/Tilemap.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

std::pair<int, int> KeyOf(Vec3i cell) {
    // The map walks its keys upwards, so negating puts the greatest y first, then the greatest x:
    // cell (2, 3) has the key (-3, -2) and comes before cell (1, 3) with (-3, -1).
    return {-cell.y, -cell.x};
}

Vec2i CellOf(std::pair<int, int> key) {
    return {-key.second, -key.first};
}

} // namespace

DESCRIBE(Tile, DataAsset) {
    type.Field("picture", &Tile::picture);
    type.Field("color", &Tile::color);
}

DESCRIBE(TileBlock) {
    type.Field("tile", &TileBlock::tile);
    type.Field("from", &TileBlock::from);
    type.Field("size", &TileBlock::size);
}

DESCRIBE(Tilemap, Drawable) {
    type.Field("blocks", &Tilemap::blocks);
    type.Field("grid", &Tilemap::grid);
    type.Field("tileAnchor", &Tilemap::tileAnchor);
    type.Field("color", &Tilemap::color);
}

Tilemap::Tiles& Tilemap::GetTiles() const {
    if (!tiles) {
        tiles.emplace();
        for (const TileBlock& block : blocks) {
            for (const Vec3i cell : CellBox{Vec3i(block.from, 0), Vec3i(block.size, 1)}.Cells()) {
                (*tiles)[KeyOf(cell)] = block.tile;
            }
        }
        // Later blocks overwrite earlier ones, and an empty tile must do so too before it is
        // dropped here. Draw reads through each tile unchecked, so no empty entry may stay.
        std::erase_if(*tiles, [](const auto& entry) { return !entry.second; });
    }
    return *tiles;
}

Ref<Tile> Tilemap::GetTile(Vec3i cell) const {
    const auto found = GetTiles().find(KeyOf(cell));
    return found == GetTiles().end() ? Ref<Tile>() : found->second;
}

void Tilemap::SetTile(Vec3i cell, Ref<Tile> tile) {
    if (tile) {
        GetTiles()[KeyOf(cell)] = tile;
    } else {
        GetTiles().erase(KeyOf(cell));
    }
}

std::vector<Ref<Tile>> Tilemap::GetTilesBlock(const CellBox& box) const {
    std::vector<Ref<Tile>> block;
    for (const Vec3i cell : box.Cells()) {
        block.push_back(GetTile(cell));
    }
    return block;
}

void Tilemap::SetTilesBlock(const CellBox& box, std::span<const Ref<Tile>> block) {
    const std::vector<Vec3i> cells = box.Cells();
    // Checked before the first write, so a mismatch leaves the tiles as they were.
    if (cells.size() != block.size()) {
        throw std::invalid_argument(fmt::format("{} tiles cannot fill {} cells", block.size(), cells.size()));
    }
    for (size_t index = 0; index < cells.size(); ++index) {
        SetTile(cells[index], block[index]);
    }
}

void Tilemap::Fill(const CellBox& box, Ref<Tile> tile) {
    for (const Vec3i cell : box.Cells()) {
        SetTile(cell, tile);
    }
}

void Tilemap::ClearAllTiles() {
    // This is an empty map, not an unset one, which GetTiles would paint from the blocks again.
    tiles.emplace();
}

CellBox Tilemap::CellBounds() const {
    if (GetTiles().empty()) {
        return {};
    }
    Vec2i low = CellOf(GetTiles().begin()->first);
    Vec2i high = low;
    // The key order gives the extremes of y but not those of x, so every tile is visited.
    for (const auto& [key, tile] : GetTiles()) {
        low = glm::min(low, CellOf(key));
        high = glm::max(high, CellOf(key));
    }
    // Both ends count, hence the 1: tiles at (2, 3) and (4, 3) give a size of 3 by 1.
    return {Vec3i(low, 0), Vec3i(high - low + 1, 1)};
}

Grid& Tilemap::GetGrid() const {
    return grid ? *grid : *GetComponentInParent<Grid>();
}

const Node& Tilemap::Origin() const {
    return grid ? grid->GetNode() : GetNode();
}

Vec3 Tilemap::CellToWorld(Vec3i cell) const {
    return Origin().LocalToWorld(Vec3(GetGrid().CellToLocal(Vec2(cell)), 0));
}

Vec3 Tilemap::CellCenterWorld(Vec3i cell) const {
    return Origin().LocalToWorld(Vec3(GetGrid().CellToLocal(Vec2(cell) + 0.5f), 0));
}

Vec3i Tilemap::WorldToCell(Vec2 world) const {
    return GetGrid().LocalToCell(Origin().WorldToLocal(Vec3(world, Origin().Position().z)));
}

glm::mat2 Tilemap::Orientation() const {
    if (orientation) {
        return *orientation;
    }
    const Grid& plane = GetGrid();
    // The inverse takes the default isometric axes to the unit axes, and the left matrix takes
    // those to this grid's, so a grid with the default axes gets the identity.
    return glm::mat2(plane.XAxis(), plane.YAxis()) *
           glm::inverse(glm::mat2(Grid::isometricX, Grid::isometricY));
}

void Tilemap::Draw(Painter& painter) {
    // Returning before GetGrid lets an empty map draw without any grid.
    if (GetTiles().empty()) {
        return;
    }
    const Grid& plane = GetGrid();
    const glm::mat2 slant = Orientation();
    painter.SetTransform(Origin().WorldMatrix());
    for (const auto& [key, tile] : GetTiles()) {
        if (!tile->picture) {
            continue;
        }
        const Vec2 pivot = plane.CellToLocal(Vec2(CellOf(key)) + tileAnchor);
        std::array corners = CornersOf(tile->picture->LocalBounds(), tile->color * color);
        for (Corner& corner : corners) {
            // Only the picture's own shape is slanted; the pivot already lies on the grid's axes.
            corner.position = pivot + slant * corner.position;
        }
        painter.Polygon(*tile->picture, corners);
    }
}

} // namespace engine
