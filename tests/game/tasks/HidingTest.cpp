#include <gtest/gtest.h>

#include "game/tasks/finds/SearchTask.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"

namespace trovelle {
namespace {

TEST(HidingSpot, GivesEachPointOnceAndThenTheFirst) {
    HidingSpot spot;
    spot.RandomPoints = {Vec3(1), Vec3(2), Vec3(3)};
    spot.RandomPoint(false);
    EXPECT_TRUE(spot.UsedPoints.empty());

    const std::vector taken{spot.RandomPoint(true), spot.RandomPoint(true), spot.RandomPoint(true)};
    EXPECT_TRUE(std::ranges::is_permutation(taken, spot.RandomPoints));
    EXPECT_EQ(spot.RandomPoint(true), Vec3(1));
    EXPECT_EQ(spot.UsedPoints.size(), 3u);

    spot.RemoveUsedPoint(Vec3(2));
    EXPECT_EQ(spot.RandomPoint(true), Vec3(2));
}

TEST(HidingSpot, TakesASavedPointOnlyIfItIsItsOwnAndFree) {
    HidingSpot spot;
    spot.RandomPoints = {Vec3(1), Vec3(2)};
    EXPECT_FALSE(spot.Take(Vec3(7)));
    EXPECT_TRUE(spot.Take(Vec3(2)));
    EXPECT_FALSE(spot.Take(Vec3(2)));
}

TEST(SearchTask, SpreadsDecoysOverARoomBeforeItCrowdsThem) {
    using Cells = std::vector<Vec3i>;
    EXPECT_EQ(SearchTask::ScatterHouseCells({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 2, 0}}, 3, 2),
              (Cells{{0, 0, 0}, {3, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(SearchTask::ScatterHouseCells({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 4, 2),
              (Cells{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}));
}

} // namespace
} // namespace trovelle
