#pragma once

#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine {

/// Puts its children in cells of one size: row by row, in `columns` or as many as fit; or, when `rows` is
/// given, column by column.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cell; }
    void SetCellSize(Vec2 value) { Change(cell, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    void SetColumns(int count);
    void SetRows(int count);
    /// The columns and rows that its children take up.
    Vec2i Counts() const;

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    float Extent(int axis, int count) const;

    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;

    DESCRIBED(GridLayout);
};

} // namespace engine
