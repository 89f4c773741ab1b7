#pragma once

#include "game/Common.hpp"

namespace engine {
class GridLayout;
class Rect;
} // namespace engine

namespace trovelle {

/// Arranges the decoration panel's cards by their number: one row, two rows, or two rows that scroll. The
/// panel is only as high as its rows, to leave as much of the room in sight as it can.
class DynamicGridLayout : public Component {
public:
    /// Unless all is shown, the filter window takes the place of some columns.
    void UpdateGridLayout(int itemCount, bool showAll, bool isMini);

private:
    Ref<engine::GridLayout> gridLayout;
    /// Holds the list, beside the filter window.
    Ref<engine::Rect> rightParent;
    Ref<engine::Rect> panel;
    int maxItemsInOneRow = 10;
    int filteredItemsInOneRow = 7;
    /// What the panel needs besides its rows.
    float frameHeight = 0;

    DESCRIBED(DynamicGridLayout);
};

} // namespace trovelle
