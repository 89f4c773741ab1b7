#pragma once

#include "game/economy/rewardscreens/RewardPopup.hpp"

namespace trovelle {

class InventoryData;
class ItemUnlockDisplay;

/// Celebrates a new level. It grants the level's items and opens the store's new ones at once; the coins and
/// shards are paid when it goes.
class PlayerLevelUpPopup : public RewardPopup {
public:
    /// Takes the level that was just passed.
    void SetPlayerLevel(int level);

private:
    void GrantItems(const std::vector<std::string>& ids);
    void UnlockItems(const std::vector<std::string>& ids);
    void ArrangeUnlocked();

    Ref<ItemUnlockDisplay> unlockItem;
    Ref<engine::Text> textLv;
    Ref<ItemUnlockDisplay> heartDisplay;
    Ref<ItemUnlockDisplay> gemsDisplay;
    Ref<Node> rewardParent;
    /// Shown once it has something in its content.
    Ref<Node> unlockedSection;
    Ref<Node> contentUnlockedItems;
    Ref<InventoryData> compactKeysInventory;

    DESCRIBED(PlayerLevelUpPopup);
};

} // namespace trovelle
