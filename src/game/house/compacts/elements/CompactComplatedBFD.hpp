#pragma once

#include "game/economy/rewardscreens/RewardPopup.hpp"

namespace engine {
class Image;
}

namespace trovelle {

class CompactData;
class ItemUnlockDisplay;

/// Celebrates a finished compact. The items are given as it is filled, and the currencies as it goes.
class CompactComplatedBFD : public RewardPopup {
public:
    void InitRewards(const CompactData& compact);

private:
    void GiveItems(const std::vector<int>& itemIds);
    void UnlockItems(const std::vector<int>& itemIds);
    /// False, and no cell, for what is neither a decoration nor a dress.
    bool AddCell(const InventoryItemData& item, Ref<Node> parent);

    Ref<ItemUnlockDisplay> unlockItem;
    Ref<Node> rewardParent;
    Ref<Node> contentUnlockedItems;
    Ref<ItemUnlockDisplay> heartDisplay;
    Ref<ItemUnlockDisplay> gemsDisplay;
    Ref<engine::Image> compactIcon;
    Ref<engine::Image> characterIcon;

    DESCRIBED(CompactComplatedBFD);
};

} // namespace trovelle
