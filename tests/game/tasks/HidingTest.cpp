/*
 * Checks how places are handed out for hidden things: single points of a spot, cells of a room for
 * decoys, and the spots of a scavenger hunt. The common rule is that free places go first, and
 * that running out leads to reuse or a smaller result instead of a failure.
 */
#include <gtest/gtest.h>

#include "game/tasks/finds/SearchTask.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"
#include "game/tasks/hiding/ScavengerHuntSpotManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(HidingSpot, GivesEachPointOnceAndThenTheFirst) {
    HidingSpot spot;
    spot.RandomPoints = {Vec3(1), Vec3(2), Vec3(3)};
    // With false the point is only looked up and not marked as used.
    spot.RandomPoint(false);
    EXPECT_TRUE(spot.UsedPoints.empty());

    const std::vector taken{spot.RandomPoint(true), spot.RandomPoint(true), spot.RandomPoint(true)};
    // The order is random, so just the set of points is compared.
    EXPECT_TRUE(std::ranges::is_permutation(taken, spot.RandomPoints));
    // With nothing free the first point is given again, and it is not entered as used a second
    // time.
    EXPECT_EQ(spot.RandomPoint(true), Vec3(1));
    EXPECT_EQ(spot.UsedPoints.size(), 3u);

    // This frees a single point, which makes the next random draw certain.
    spot.RemoveUsedPoint(Vec3(2));
    EXPECT_EQ(spot.RandomPoint(true), Vec3(2));
}

TEST(HidingSpot, TakesASavedPointOnlyIfItIsItsOwnAndFree) {
    HidingSpot spot;
    spot.RandomPoints = {Vec3(1), Vec3(2)};
    // A point from a save may no longer belong to the spot, and is then refused just like one that
    // is already used.
    EXPECT_FALSE(spot.Take(Vec3(7)));
    EXPECT_TRUE(spot.Take(Vec3(2)));
    EXPECT_FALSE(spot.Take(Vec3(2)));
}

TEST(SearchTask, SpreadsDecoysOverARoomBeforeItCrowdsThem) {
    using Cells = std::vector<Vec3i>;
    // Three cells are wanted with a gap of 2, so 1, 0 is passed over for being one step from 0, 0.
    EXPECT_EQ(SearchTask::ScatterHouseCells({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 2, 0}}, 3, 2),
              (Cells{{0, 0, 0}, {3, 0, 0}, {0, 2, 0}}));
    // Four are wanted but three exist. The cell 1, 1 is two steps away and goes first, then the
    // crowded one fills up, and the result stays one short.
    EXPECT_EQ(SearchTask::ScatterHouseCells({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 4, 2),
              (Cells{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}));
}

// However long a hunt, each spot stands somewhere new, and the places come round again once all have served.
TEST(ScavengerHunt, NeverRunsOutOfPlacesNorUsesOneTwiceInARow) {
    const auto spots = support::Build(R"({ "use": "finds/HidingPlaces", "ScavengerHuntSpotManager": {
        "clueSpots": [[1, 0, 0], [2, 0, 0], [3, 0, 0]], "trasureSpots": [[7, 0, 0], [8, 0, 0]] } })")
                           ->GetComponent<ScavengerHuntSpotManager>();
    std::vector<Vec3> clues;
    // Seven finds over three places make two full rounds and one more, so the check for neighbours
    // also covers the seams where a new round begins.
    for (int find = 0; find < 7; ++find) {
        const auto spot = spots->GetHuntSpot();
        ASSERT_TRUE(spot) << find;
        clues.push_back(spot->GetNode().Position());
    }
    EXPECT_TRUE(std::ranges::is_permutation(std::span(clues).first(3),
                                            std::vector{Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0)}));
    EXPECT_EQ(std::ranges::adjacent_find(clues), clues.end());

    // The position is copied before the next treasure is asked for, so that the two can be
    // compared.
    const Vec3 treasure = spots->GetTrasureSpot()->GetNode().Position();
    EXPECT_NE(spots->GetTrasureSpot()->GetNode().Position(), treasure);
    // Both treasure places have served by now, and a third request still has to yield a spot.
    EXPECT_TRUE(spots->GetTrasureSpot());
}

} // namespace
} // namespace trovelle
