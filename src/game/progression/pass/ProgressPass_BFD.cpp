/*
 * Fills the reward popup of a finished stage and, on closing, may take the player to a
 * neighbourhood that one of the items unlocks. SetData hands each item to a card, and a card that
 * finds a matching neighbourhood passes it back through SetAcademy. The popup holds it until
 * OnCloseButton uses it, so the move waits until the player has dismissed the rewards.
 */
#include "game/progression/pass/ProgressPass_BFD.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/moving/NeighborhoodData.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr double firstTapSeconds = 0.4;
constexpr double tapGapSeconds = 0.15;

} // namespace

// Searches in list order and returns the first match. QuestDisplay also uses it, to pick the icon
// for a stage item.
Ref<NeighborhoodData> NeighborhoodUnlockedBy(Ref<InventoryItemData> item) {
    for (const auto& place : MirelGameManager::NeighborhoodManager()->NeighborhoodDatas()) {
        if (place->academyInventory == item) {
            return place;
        }
    }
    return nullptr;
}

/// One reward of a stage: the neighbourhood that the item unlocks, or else the item itself.
class ProgressPassBFD_Card : public Component {
public:
    void SetInfo(Ref<InventoryItemData> itemData, ProgressPass_BFD& bfd) {
        const auto place = NeighborhoodUnlockedBy(itemData);
        imgIcon->SetPicture(place ? place->spriteCard : itemData->Icon());
        titleText->SetText(Localization::Get(place ? "Location_Unlock" : itemData->DataName()));
        // The popup keeps one place, so if several cards find one, the last card filled wins.
        if (place) {
            bfd.SetAcademy(place);
        }
    }

private:
    Ref<engine::Text> titleText;
    Ref<engine::Image> imgIcon;

    DESCRIBED(ProgressPassBFD_Card);
};

DESCRIBE(ProgressPassBFD_Card, Component) {
    type.Field("titleText", &ProgressPassBFD_Card::titleText).Required();
    type.Field("imgIcon", &ProgressPassBFD_Card::imgIcon).Required();
}

DESCRIBE(ProgressPass_BFD, ModalWithClosePopup) {
    type.Field("cardsUnlocks", &ProgressPass_BFD::cardsUnlocks);
    type.Field("SFX_Unlock", &ProgressPass_BFD::SFX_Unlock).Names(engine::AssetKind::Sound);
}

void ProgressPass_BFD::SetData(const std::vector<Ref<InventoryItemData>>& ItemsToUnlock, int index) {
    title->SetText(Localization::GetFormat("ProgressPassBFD", index));
    for (size_t i = 0; i < cardsUnlocks.size(); ++i) {
        // With 3 cards and 2 items, the third card is switched off and its index never reaches the
        // item list.
        cardsUnlocks[i]->SetActive(i < ItemsToUnlock.size());
        if (i < ItemsToUnlock.size()) {
            cardsUnlocks[i]->SetInfo(ItemsToUnlock[i], *this);
        }
    }
    PlaySound(SFX_Unlock);
    StartRoutine(TapOncePerItem(ItemsToUnlock.size()));
}

// With 3 items the taps sound 0.4, 0.55 and 0.7 seconds after the start.
Task<> ProgressPass_BFD::TapOncePerItem(size_t count) {
    co_await engine::Seconds(firstTapSeconds);
    for (size_t i = 0; i < count; ++i) {
        PlaySound("SFX_Tap");
        co_await engine::Seconds(tapGapSeconds);
    }
}

void ProgressPass_BFD::OnCloseButton() {
    ModalWithClosePopup::OnCloseButton();
    // Taken out and emptied in one step, so closing again cannot repeat the move.
    const auto place = std::exchange(academyToSwitch, {});
    const auto places = MirelGameManager::NeighborhoodManager();
    if (place && places->AutoTransition()) {
        places->UnlockAcademy(place);
        places->ChangeZone(place, true);
    }
}

} // namespace trovelle
