/*
 * Checks how a zone hands out its spots: GetTrashSpot marks a spot as used when it gives it, and
 * clearing isUsed frees it.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/pickups/litter/TrashSpot.hpp"

namespace trovelle {
namespace {

TEST(ZoneTrashSpots, EachPickupTakesAFreeSpotUntilAllAreTakenThenTheyShareTheFirst) {
    ZoneTrashSpots zone;
    for (int i = 0; i < 3; ++i) {
        zone.trashSpots.push_back(std::make_shared<TrashSpot>());
    }
    std::set<std::shared_ptr<TrashSpot>> taken;
    for (int i = 0; i < 3; ++i) {
        taken.insert(zone.GetTrashSpot());
    }
    // The set drops duplicates, so three entries mean that no spot was given twice.
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(zone.trashSpots, [](const auto& spot) { return spot->isUsed; }));
    EXPECT_EQ(zone.GetTrashSpot(), zone.trashSpots.front());
    EXPECT_EQ(zone.GetTrashSpot(), zone.trashSpots.front());

    // A spot freed by a cleaned pickup is the next to be taken.
    zone.trashSpots[1]->isUsed = false;
    EXPECT_EQ(zone.GetTrashSpot(), zone.trashSpots[1]);
}

} // namespace
} // namespace trovelle
