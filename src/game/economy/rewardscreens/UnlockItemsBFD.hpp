#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class DecorationItemData;
class DressData;
class InventoryItemData;
class ItemUnlockDisplay;

/// Reveals several items at once, with a large view of the one that the player picks.
class UnlockItemsBFD : public ModalWithClosePopup {
public:
    /// Grants one of each at once. They stay hidden until the screen has opened.
    void ShowUnlockItems(const std::vector<Ref<InventoryItemData>>& rewards);
    void EnableRewardElements();
    void ChangeDisplayDeco(Ref<DecorationItemData> decoration);
    void ChangeDisplayDress(Ref<DressData> dress);

    void OnOpenAnimationEnds() override;

private:
    Ref<ItemUnlockDisplay> unlockItem;
    Ref<ItemUnlockDisplay> displayItem;
    Ref<Node> rewardsParent;

    DESCRIBED(UnlockItemsBFD);
};

} // namespace trovelle
