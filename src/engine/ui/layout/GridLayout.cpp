/*
 * Works out a column and row count from the items, then places each item by its index. Counts is
 * the shared basis: the preferred length and the arrangement both derive from it, so they agree.
 */
#include "engine/ui/layout/GridLayout.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(GridLayout, LayoutGroup) {
    type.Field("cell", &GridLayout::cell);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
    type.Field("rows", &GridLayout::rows);
}

void GridLayout::SetColumns(int count) {
    // Counts looks at rows first, so a leftover row count would override the columns.
    rows = 0;
    Change(columns, count);
}

void GridLayout::SetRows(int count) {
    columns = 0;
    Change(rows, count);
}

Vec2i GridLayout::Counts() const {
    const int items = static_cast<int>(Items().size());
    if (rows > 0) {
        // Rounded up: 7 items in 3 rows take (7 + 2) / 3 = 3 columns.
        return {(items + rows - 1) / rows, rows};
    }
    // Keeps a rounding error in the room from costing a column that fits exactly.
    constexpr float tolerance = 0.01f;
    // The last column needs no spacing after it, hence the one added: a room of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3.
    const int fitting =
        static_cast<int>((Room(0) + spacing.x + tolerance) / std::max(cell.x + spacing.x, 1.0f));
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    return {across, (items + across - 1) / across};
}

float GridLayout::PreferredLength(int axis) const {
    return Extent(axis, Counts()[axis]) + Padding().Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const Vec2i counts = Counts();
    const float start = AlignedStart(axis, Extent(axis, counts[axis]));
    int index = 0;
    for (Rect* item : Items()) {
        const Vec2i place =
            rows > 0 ? Vec2i(index / rows, index % rows) : Vec2i(index % counts.x, index / counts.x);
        Put(*item, axis, start + place[axis] * (cell[axis] + spacing[axis]), cell[axis]);
        ++index;
    }
}

float GridLayout::Extent(int axis, int count) const {
    return count * cell[axis] + std::max(count - 1, 0) * spacing[axis];
}

} // namespace engine
