/*
 * Holds the repeating cycle of login rewards and the icon for each kind of reward. RewardOf maps
 * an ever-growing day count onto the authored list, and swaps an outfit for coins when the caller
 * says that none are left.
 */
#include "game/progression/daily/DailyRewardList.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {
namespace {

constexpr int substituteReachDays = 11;

} // namespace

DESCRIBE(DailyReward) {
    type.Field("dailyRewardType", &DailyReward::dailyRewardType);
    type.Field("amount", &DailyReward::amount);
}

DESCRIBE(DailyRewardSprites::RewardSpriteMapping) {
    type.Field("rewardType", &DailyRewardSprites::RewardSpriteMapping::rewardType);
    type.Field("sprite", &DailyRewardSprites::RewardSpriteMapping::sprite).Required();
}

DESCRIBE(DailyRewardSprites, DataAsset) {
    type.Field("rewardMappings", &DailyRewardSprites::rewardMappings);
}

DESCRIBE(DailyRewardList, DataAsset) {
    type.Field("dailyRewardList", &DailyRewardList::dailyRewardList).Required();
    type.Field("rewards", &DailyRewardList::rewards).Required();
}

// With two mappings for one kind, the first in the list wins.
Ref<engine::Picture> DailyRewardSprites::GetSprite(DailyRewardType type) const {
    const auto found = std::ranges::find(rewardMappings, type, &RewardSpriteMapping::rewardType);
    return found == rewardMappings.end() ? nullptr : found->sprite;
}

DailyReward DailyRewardList::RewardOf(int64_t day, bool outfitsLeft) const {
    if (dailyRewardList.empty()) {
        return {};
    }
    // The remainder makes the list endless: with 7 entries, day 9 reads position 2. The empty list
    // has to be handled before this, as it would divide by zero.
    const auto at = [this](uint64_t position) { return dailyRewardList[position % dailyRewardList.size()]; };
    if (at(day).dailyRewardType == DailyRewardType::Outfit && !outfitsLeft) {
        for (int ahead = 1; ahead <= substituteReachDays; ++ahead) {
            // With an outfit at position 6 of 7 and coins at position 0, day 6 finds day 7, which
            // wraps to position 0. If no coins lie within reach, the outfit itself is returned.
            if (at(day + ahead).dailyRewardType == DailyRewardType::Coins) {
                return at(day + ahead);
            }
        }
    }
    return at(day);
}

} // namespace trovelle
