/*
 * Checks, on components built from JSON, that a grid turns cells into world points and back, and
 * that a tilemap keeps its tiles and their bounds in step.
 */
#include <gtest/gtest.h>

#include "engine/render/Tilemap.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

TEST(Grid, CornersAndCentresComeBackAsTheirOwnCells) {
    for (const char* document : {
             R"({"Grid": {}, "position": [103.37, -41.11, 0]})",
             R"({"Grid": {}, "position": [-7.3, 0.1, 2], "scale": [-0.7, 0.7, 1]})",
             R"({"Grid": {"xAxis": [0.5, -0.25], "yAxis": [0, 0.6]}, "position": [1.1, 2.2, 0]})",
         }) {
        const auto grid = support::Build(document)->GetComponent<Grid>();
        // A box is a first cell and a size, so this runs from -20 to 19 on both axes.
        for (const Vec3i cell : CellBox{{-20, -20, 0}, {40, 40, 1}}.Cells()) {
            ASSERT_EQ(grid->WorldToCell(grid->CellToWorld(cell)), cell) << document;
            ASSERT_EQ(grid->WorldToCell(grid->CellCenterWorld(cell)), cell) << document;
        }
    }
}

TEST(Grid, IsIsometricByDefault) {
    const auto grid = support::Build(R"({"Grid": {}})")->GetComponent<Grid>();
    EXPECT_EQ(grid->CellToWorld({3, 1, 0}), Vec3(1, 1, 0));
    // Just below the origin both cell coordinates are slightly negative and round down to -1;
    // cutting off the fraction would give 0.
    EXPECT_EQ(grid->WorldToCell({0, -0.01f}), Vec3i(-1, -1, 0));
}

TEST(Tilemap, HoldsAuthoredBlocksBeforeItWakesAndKeepsBlockOrder) {
    support::Provide("Free", R"({"type": "Tile"})");
    const auto free = Assets::Require<Tile>("Free");
    const auto map = support::Build(R"({"active": false, "Grid": {}, "Tilemap": {"blocks": [
        {"tile": "Free", "from": [-1, 2], "size": [3, 2]}, {"from": [0, 2]}]}})")
                         ->GetComponent<Tilemap>();
    EXPECT_EQ(map->CellBounds(), (CellBox{{-1, 2, 0}, {3, 2, 1}}));

    const CellBox box{{-1, 2, 1}, {2, 2, 1}};
    // Row by row with x fastest: (0, 2) is empty because the later block, which names no tile,
    // cleared it.
    EXPECT_EQ(map->GetTilesBlock(box), (std::vector<Ref<Tile>>{free, {}, free, free}));
    map->SetTilesBlock(box, std::vector<Ref<Tile>>{{}, free, {}, {}});
    // Left are (0, 2), (1, 2) and (1, 3), so the bounds now start at x 0.
    EXPECT_EQ(map->CellBounds(), (CellBox{{0, 2, 0}, {2, 2, 1}}));
    EXPECT_THROW(map->SetTilesBlock(box, {}), std::invalid_argument);
}

} // namespace
} // namespace engine
