#pragma once

#include "game/Common.hpp"

namespace trovelle {

class InventoryItemData;

/// The item that a reward names: by a decoration id of up to five digits, or else by its inventory id.
/// Empty when the text names none.
Ref<InventoryItemData> FindRewardItem(std::string_view idText);

/// What reaching one player level brings.
struct PlayerLevelData : DataAsset {
    int coinsReward = 0;
    int gemsReward = 0;
    /// Items that are given.
    std::vector<std::string> itemsFreeRewards;
    /// Compact keys that are announced, and decorations that the store begins to sell.
    std::vector<std::string> setUnlock;

    DESCRIBED(PlayerLevelData);
};

/// Trovelle's gift for one player level.
struct MirelGiftData : DataAsset {
    int levelRequired = 0;
    /// How many of the items are drawn.
    int rewardsAmount = 1;
    /// Inventory ids.
    std::vector<std::string> itemRewards;
    /// The wait for the next gift, by the number of gifts claimed including this one.
    std::vector<int> minutesRealod;

    DESCRIBED(MirelGiftData);
};

/// One stage of the progress pass. They are kept under "ProgressPassLevels/".
struct ProgressPassLevelData : DataAsset {
    int level = 0;
    int coinsReward = 0;
    int gemsReward = 0;
    /// The titles of its quests, and the goal of each.
    std::vector<std::string> questsToAssign;
    std::vector<int> questTarget;
    /// Inventory ids.
    std::vector<std::string> itemsReward;

    void Validate(engine::Problems& problems) const override;

    DESCRIBED(ProgressPassLevelData);
};

} // namespace trovelle
