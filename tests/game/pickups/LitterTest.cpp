#include "engine/input/EventTrigger.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/rooms/House.hpp"

namespace trovelle {
namespace {

using Scattering = House;

// The gift box stands before a front wall, and litter behind it could be neither seen nor tapped.
TEST_F(Scattering, LiesWhereNothingStandingBeforeTheRoomHidesIt) {
    const Vec3 frontCorner = west->CornerOf(west->MinGridLimit());
    const auto box = engine::Node::Create("Gift");
    box->SetPosition(frontCorner - Vec3(0, 0.3f, 0));
    const auto collider = box->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.5f, 2});
    collider->SetOffset({0, 1});
    // Only what takes touches hides litter from a finger; a camera's bounds do not.
    const auto tappable = box->AddComponent<engine::EventTrigger>();
    support::RunFrames();
    const auto hidden = [&](const CellBox& cell) {
        return collider->OverlapPoint(Vec2(west->CornerOf(cell.origin)) + Vec2(0, 0.25f));
    };

    const std::vector<CellBox> all = Litter::ScatterCells(*west, 1000);
    const auto firstHidden = std::ranges::find_if(all, hidden);
    ASSERT_NE(firstHidden, all.end());
    EXPECT_TRUE(std::all_of(firstHidden, all.end(), hidden));
    const auto seen = static_cast<int>(firstHidden - all.begin());
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(std::ranges::none_of(Litter::ScatterCells(*west, seen), hidden));

    // What takes no touches hides nothing from a finger.
    tappable->SetEnabled(false);
    EXPECT_TRUE(std::ranges::any_of(Litter::ScatterCells(*west, seen), hidden));
}

} // namespace
} // namespace trovelle
