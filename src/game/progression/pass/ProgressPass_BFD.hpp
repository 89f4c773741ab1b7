#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class InventoryItemData;
class NeighborhoodData;
class ProgressPassBFD_Card;

/// Shows the items of a finished stage. If one unlocks a neighbourhood, closing may move the player there.
class ProgressPass_BFD : public ModalWithClosePopup {
public:
    /// The index is the stage's number in the title.
    void SetData(const std::vector<Ref<InventoryItemData>>& ItemsToUnlock, int index);
    void SetAcademy(Ref<NeighborhoodData> newAcademy) { academyToSwitch = newAcademy; }
    void OnCloseButton() override;

private:
    static Task<> TapOncePerItem(size_t count);

    std::vector<Ref<ProgressPassBFD_Card>> cardsUnlocks;
    std::string SFX_Unlock;
    Ref<NeighborhoodData> academyToSwitch;

    DESCRIBED(ProgressPass_BFD);
};

/// The neighbourhood that owning this item unlocks; empty for any other item.
Ref<NeighborhoodData> NeighborhoodUnlockedBy(Ref<InventoryItemData> item);

} // namespace trovelle
