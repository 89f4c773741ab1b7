/*
 * Asks a list for rewards by index, past its end too, with the flag for outfits left on and off.
 */
#include "game/progression/daily/DailyRewardList.hpp"

#include "engine/assets/Assets.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(DailyRewardList, TheNextCoinsStandInForAnOutfitWhenNoneIsLeft) {
    using enum DailyRewardType;
    const auto list = engine::Assets::Create<DailyRewardList>();
    EXPECT_EQ(list->RewardOf(3, true).amount, 0);

    // Index 5 of three entries gives the outfit, the last entry.
    list->dailyRewardList = {{Premium, 3}, {Coins, 50}, {Outfit, 1}};
    EXPECT_EQ(list->RewardOf(5, true).dailyRewardType, Outfit);
    EXPECT_EQ(list->RewardOf(5, false).amount, 50);

    // Without coins to take its place, the outfit itself comes back.
    list->dailyRewardList = {{Outfit, 1}};
    EXPECT_EQ(list->RewardOf(0, false).dailyRewardType, Outfit);
}

} // namespace
} // namespace trovelle
