/*
 * Adds one of each reward to the inventory and builds a cell for it, next to a larger display of
 * the selected one. Cells report a selection through two callbacks, one for decorations and one
 * for dresses, which refill the large display. The parent of the cells and the display are
 * switched on when the opening animation ends.
 */
#include "game/economy/rewardscreens/UnlockItemsBFD.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"

namespace trovelle {

DESCRIBE(UnlockItemsBFD, ModalWithClosePopup) {
    type.Field("unlockItem", &UnlockItemsBFD::unlockItem).Required();
    type.Field("displayItem", &UnlockItemsBFD::displayItem).Required();
    type.Field("rewardsParent", &UnlockItemsBFD::rewardsParent).Required();
}

void UnlockItemsBFD::ShowUnlockItems(const std::vector<Ref<InventoryItemData>>& rewards) {
    for (const auto& reward : rewards) {
        // Granted before the cell is built, so an item that no cell can show is still received.
        reward->AddAmount(1);
        const auto cell = engine::Instantiate(unlockItem, rewardsParent);
        if (!cell->ShowItem(*reward)) {
            cell->GetNode().Destroy();
            continue;
        }
        cell->onSelectDeco = {this, &UnlockItemsBFD::ChangeDisplayDeco};
        cell->onSelectDress = {this, &UnlockItemsBFD::ChangeDisplayDress};
        // Holds until the large display has something to show, so the first usable cell is
        // selected.
        if (!displayItem->DecoData() && !displayItem->Dress()) {
            cell->SelectItem();
        }
    }
}

void UnlockItemsBFD::EnableRewardElements() {
    rewardsParent->SetActive(true);
    displayItem->SetActive(true);
}

void UnlockItemsBFD::ChangeDisplayDeco(Ref<DecorationItemData> decoration) {
    displayItem->ShowDecoItem(decoration);
}

void UnlockItemsBFD::ChangeDisplayDress(Ref<DressData> dress) {
    displayItem->ShowDressingItem(dress);
}

void UnlockItemsBFD::OnOpenAnimationEnds() {
    ModalWithClosePopup::OnOpenAnimationEnds();
    EnableRewardElements();
}

} // namespace trovelle
