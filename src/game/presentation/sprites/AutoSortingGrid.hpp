#pragma once

#include "engine/render/SpriteSorting.hpp"
#include "game/Common.hpp"

namespace engine {
class Grid;
} // namespace engine

namespace trovelle {

/// When asked, sorts its sprite and its group by the cell of the main world grid that it stands on.
class AutoSortingGrid : public Component {
public:
    /// The sorting point, from the node's position.
    Vec3 offSet{0};

    Vec3 CurrentPosition() const { return GetNode().Position() + offSet; }
    void UpdateOffset(Vec3 newHandlePosition) { offSet = newHandlePosition - GetNode().Position(); }
    /// Sorts by the foot of the sprite.
    void GenerateAutomatic();
    void UpdateSorting();

private:
    void FindTargets();

    Ref<engine::SpriteRenderer> sprite;
    Ref<engine::SortingGroup> sorting;
    Ref<engine::Grid> grid;

    DESCRIBED(AutoSortingGrid);
};

} // namespace trovelle
