#include "game/house/panel/DynamicGridLayout.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/GridLayout.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace trovelle {

namespace {

constexpr int mostRows = 2;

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
    if (isMini || itemCount > mostRows * columns) {
        gridLayout->SetRows(mostRows);
    } else {
        gridLayout->SetColumns(columns);
    }
    const Vec2 step = gridLayout->CellSize() + gridLayout->Spacing();
    const int rows = isMini || itemCount > columns ? mostRows : 1;
    panel->SetHeight(frameHeight + static_cast<float>(rows) * step.y);

    engine::Insets margin = rightParent->Margin();
    margin.low.x = static_cast<float>(maxItemsInOneRow - columns) * step.x;
    rightParent->SetMargin(margin);
    engine::Layout::Rebuild(panel->GetNode());
}

} // namespace trovelle
