#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// The kinds of reward that a day or a letter gives. Premium is shards; Food pays nothing.
NAMED_ENUM(DailyRewardType, Coins, Premium, Furniture, Outfit, Food);

/// What one day of the cycle gives.
struct DailyReward {
    DailyRewardType dailyRewardType = DailyRewardType::Coins;
    int amount = 0;

    DESCRIBED(DailyReward);
};

/// The icon of each kind of reward.
struct DailyRewardSprites : DataAsset {
    struct RewardSpriteMapping {
        DailyRewardType rewardType = DailyRewardType::Coins;
        Ref<engine::Picture> sprite;

        DESCRIBED(RewardSpriteMapping);
    };

    /// Empty for a kind without one.
    Ref<engine::Picture> GetSprite(DailyRewardType type) const;

    std::vector<RewardSpriteMapping> rewardMappings;

    DESCRIBED(DailyRewardSprites);
};

/// The cycle of login rewards.
struct DailyRewardList : DataAsset {
    /// The day wraps around. When no outfit is left to give, the next coins stand in for one.
    DailyReward RewardOf(int64_t day, bool outfitsLeft) const;
    Ref<engine::Picture> GetIcon(DailyRewardType type) const { return rewards->GetSprite(type); }

    std::vector<DailyReward> dailyRewardList;
    Ref<DailyRewardSprites> rewards;

    DESCRIBED(DailyRewardList);
};

} // namespace trovelle
