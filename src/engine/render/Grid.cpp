/*
 * Finds the cell under a position and the centre of a cell, for a grid whose axes may be skewed,
 * and lists the cells of a box.
 */
#include "engine/render/Grid.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(CellBox) {
    type.Field("origin", &CellBox::origin);
    type.Field("size", &CellBox::size);
}

DESCRIBE(Grid, Component) {
    type.Field("xAxis", &Grid::xAxis);
    type.Field("yAxis", &Grid::yAxis);
}

bool CellBox::Contains(Vec3i cell) const {
    const Vec3i end = origin + size;
    // The end is exclusive: origin 2 and size 3 hold 2, 3 and 4. Depth is not compared.
    return cell.x >= origin.x && cell.x < end.x && cell.y >= origin.y && cell.y < end.y;
}

std::vector<Vec3i> CellBox::Cells() const {
    std::vector<Vec3i> cells;
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                cells.push_back(origin + Vec3i(x, y, z));
            }
        }
    }
    return cells;
}

Vec3 Grid::CellCenterWorld(Vec3i cell) const {
    return GetNode().LocalToWorld(Vec3(CellToLocal(Vec2(cell) + 0.5f), 0));
}

Vec3i Grid::WorldToCell(Vec2 world) const {
    return LocalToCell(GetNode().WorldToLocal(Vec3(world, GetNode().Position().z)));
}

Vec3i Grid::LocalToCell(Vec2 local) const {
    // Saved positions lie exactly on corners, where rounding would otherwise pick one of four cells.
    constexpr float toleranceInCells = 0.002f;
    constexpr float farthestCell = 1e9f;
    // The axes must not be parallel, or there is no inverse. Floor keeps negatives right: -0.3
    // lies in cell -1. With the tolerance, 2.999 counts as cell 3.
    const Vec2 cell = glm::floor(glm::inverse(glm::mat2(xAxis, yAxis)) * local + toleranceInCells);
    // Clamped because converting a float beyond the range of int is undefined.
    return {Clamp(cell.x, -farthestCell, farthestCell), Clamp(cell.y, -farthestCell, farthestCell), 0};
}

void Grid::SetAxes(Vec2 x, Vec2 y) {
    xAxis = x;
    yAxis = y;
}

} // namespace engine
