#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {

/// A block of cells from `origin` up to, but not including, `origin + size`.
struct CellBox {
    Vec3i origin{0};
    Vec3i size{0};

    /// Ignores z, as grids do.
    bool Contains(Vec3i cell) const;
    /// x fastest, then y, then z.
    std::vector<Vec3i> Cells() const;
    bool operator==(const CellBox&) const = default;

    DESCRIBED(CellBox);
};

/// A plane of cells that moves, scales and mirrors with its node. By default a cell is an isometric diamond,
/// 1 by 0.5, with x going up to the right and y up to the left; other axes describe a wall.
/// The plane is flat: a cell's z is ignored, and comes back as 0.
class Grid : public Component {
public:
    static constexpr Vec2 isometricX{0.5f, 0.25f};
    static constexpr Vec2 isometricY{-0.5f, 0.25f};

    /// The cell's corner, from which it extends along both axes.
    Vec3 CellToWorld(Vec3i cell) const { return GetNode().LocalToWorld(Vec3(CellToLocal(Vec2(cell)), 0)); }
    Vec3 CellCenterWorld(Vec3i cell) const;
    /// A point on a cell's corner, give or take rounding, belongs to that cell.
    Vec3i WorldToCell(Vec2 world) const;

    /// Takes fractions of cells.
    Vec2 CellToLocal(Vec2 cell) const { return xAxis * cell.x + yAxis * cell.y; }
    Vec3i LocalToCell(Vec2 local) const;

    Vec2 XAxis() const { return xAxis; }
    Vec2 YAxis() const { return yAxis; }
    void SetAxes(Vec2 x, Vec2 y);

private:
    Vec2 xAxis = isometricX;
    Vec2 yAxis = isometricY;

    DESCRIBED(Grid);
};

} // namespace engine
