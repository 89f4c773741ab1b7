/*
 * Derives the columns, scrolling, panel height and list margin from the number of cards and the
 * mode, then rebuilds the layout with them.
 */
#include "game/house/panel/DynamicGridLayout.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/GridLayout.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace trovelle {

namespace {

constexpr int mostRows = 2;
/// Cards that scroll are this much narrower, so that the next column shows at the edge.
constexpr float peek = 8;

} // namespace

DESCRIBE(DynamicGridLayout, Component) {
    type.Field("gridLayout", &DynamicGridLayout::gridLayout).Required();
    type.Field("rightParent", &DynamicGridLayout::rightParent).Required();
    type.Field("panel", &DynamicGridLayout::panel).Required();
    type.Field("maxItemsInOneRow", &DynamicGridLayout::maxItemsInOneRow);
    type.Field("filteredItemsInOneRow", &DynamicGridLayout::filteredItemsInOneRow);
    type.Field("frameHeight", &DynamicGridLayout::frameHeight).Required();
}

void DynamicGridLayout::UpdateGridLayout(int itemCount, bool showAll, bool isMini) {
    const int columns = showAll ? maxItemsInOneRow : filteredItemsInOneRow;
    // With 7 columns, 14 cards fill both rows and the 15th makes the list scroll.
    const bool scrolls = isMini || itemCount > mostRows * columns;
    // The height is read because only the width loses the peek; reading the width would shrink the
    // cards at each call.
    const float side = gridLayout->CellSize().y;
    const Vec2 step = side + gridLayout->Spacing();
    gridLayout->SetCellSize({scrolls ? side - peek : side, side});
    if (scrolls) {
        gridLayout->SetRows(mostRows);
    } else {
        gridLayout->SetColumns(columns);
    }
    const int rows = isMini || itemCount > columns ? mostRows : 1;
    panel->SetHeight(frameHeight + static_cast<float>(rows) * step.y);

    engine::Insets margin = rightParent->Margin();
    // The columns given up become the margin: showing 7 of 10 leaves three steps, spacing
    // included, for the filter window.
    margin.low.x = static_cast<float>(maxItemsInOneRow - columns) * step.x;
    rightParent->SetMargin(margin);
    engine::Layout::Rebuild(panel->GetNode());
}

} // namespace trovelle
