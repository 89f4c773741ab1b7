/*
 * Turns the grid cell under a sorting point into a drawing order. GenerateAutomatic sets that
 * point from the sprite's bounds and then calls UpdateSorting, which can also run alone with the
 * stored offset.
 */
#include "game/presentation/sprites/AutoSortingGrid.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Grid.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scenes.hpp"

namespace trovelle {

DESCRIBE(AutoSortingGrid, Component) {
    type.Field("sprite", &AutoSortingGrid::sprite);
    type.Field("sorting", &AutoSortingGrid::sorting);
    type.Field("offSet", &AutoSortingGrid::offSet);
    type.Method("UpdateSorting", &AutoSortingGrid::UpdateSorting);
    type.Method("GenerateAutomatic", &AutoSortingGrid::GenerateAutomatic);
}

void AutoSortingGrid::FindTargets() {
    if (!sprite) {
        sprite = GetComponent<engine::SpriteRenderer>();
    }
    if (!sorting) {
        sorting = GetComponent<engine::SortingGroup>();
    }
    // Looked up again on each call until the grid is found, then kept.
    if (!grid) {
        const auto node = engine::Scenes::FindNode("MainWorldGrid");
        grid = node ? node->GetComponent<engine::Grid>() : nullptr;
    }
}

void AutoSortingGrid::GenerateAutomatic() {
    FindTargets();
    if (sprite) {
        const engine::Bounds bounds = sprite->WorldBounds();
        // The middle of the bottom edge. Without a sprite the offset stays as it was.
        UpdateOffset({bounds.Center().x, bounds.min.y, sprite->GetNode().Position().z});
    }
    UpdateSorting();
}

void AutoSortingGrid::UpdateSorting() {
    FindTargets();
    if (!grid) {
        Log::Error("FAIL TO UPDATE SORTING GRID IS NULL");
        return;
    }
    const Vec3i cell = grid->WorldToCell(CurrentPosition());
    // Cell (2, 3) gives -3 * 5 - 30 = -45 and cell (2, 4) gives -48, so higher sums sort lower and
    // two orders stay free between neighbouring sums.
    const int order = -3 * (cell.x + cell.y) - 30;
    if (sprite) {
        sprite->SetSortingOrder(order);
    }
    if (sorting) {
        sorting->SetSortingOrder(order);
    }
}

} // namespace trovelle
