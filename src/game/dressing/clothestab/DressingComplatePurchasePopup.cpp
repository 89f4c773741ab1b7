/*
 * Tries a dress of the store on a preview character and sells it. ShowPurchase remembers the cell
 * and its dress, and the other methods work on these two, so it has to come first. Accepting buys
 * through the cell, announces the inventory id, celebrates and closes, while cancelling only
 * closes. Closing takes the dress off the preview again.
 */
#include "game/dressing/clothestab/DressingComplatePurchasePopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/display/DressDisplay.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// The least time between two opening sounds, so that quick taps on several cells do not pile them
// up.
constexpr double soundGapSeconds = 0.5;

} // namespace

void CelebrateDress(Ref<DressData> dress, const Node& place) {
    const auto effect =
        MirelGameManager::ParticlesManager()->PlaceBDF("GiveDressingBFD", WorldPointOf(place));
    // The placed effect needs a DressDisplay within it, which is made to show the dress just
    // gained.
    effect->GetComponentInChildren<DressDisplay>()->ApplyDressing(dress);
    PlaySound("SFX_HeartParticle2");
    PlaySound("SFX_Coin_3");
}

DESCRIBE(DressingComplatePurchasePopup, Component) {
    using Popup = DressingComplatePurchasePopup;
    type.Field("dressCharacter", &Popup::dressCharacter).Required();
    type.Field("dressDisplay", &Popup::dressDisplay).Required();
    type.Field("nameText", &Popup::nameText).Required();
    type.Field("cost", &Popup::cost).Required();
    type.Field("iconCurrency", &Popup::iconCurrency).Required();
    type.Field("buyWords", &Popup::buyWords).Required();
    type.Field("shortOfMoney", &Popup::shortOfMoney).Required();
    type.Method("AcceptPurchase", &Popup::AcceptPurchase);
    type.Method("CancelPurchase", &Popup::CancelPurchase);
}

void DressingComplatePurchasePopup::ShowPurchase(Ref<StoreItem> cell) {
    // The time is noted only when the sound plays. After a sound at 10.0, opening at 10.3 is
    // silent and opening at 10.5 is heard. The starting value of -1 lets the first one through
    // even at time 0.
    if (engine::Time::Now() - lastTimeSound >= soundGapSeconds) {
        lastTimeSound = engine::Time::Now();
        PlaySound("SFX_Pop2");
    }
    currentData = DressDatabase::GetDressByInventoryID(cell->Product()->inventoryId());
    // Without a dress there is nothing to try on, so the method ends before the cell is remembered
    // or the window activated.
    if (!currentData) {
        return;
    }
    storeItem = cell;
    TryOn();
    nameText->SetText(Localization::Get(cell->Product()->name()));
    iconCurrency->SetPicture(cell->Currency()->Icon());
    ShowTotalOnBuyButton(cell->Product()->costAmmount(), *cost, *iconCurrency, *buyWords);
    // This is a notice and does not block buying; AcceptPurchase goes by the result of Purchase.
    shortOfMoney->SetActive(!cell->CanAfford(1));
    SetActive(true);
}

void DressingComplatePurchasePopup::TryOn() {
    const DressingDatabaseManager& dressing = *MirelGameManager::DressingDatabaseManager();
    // The saved look comes first, to clear away what was tried on before. Then an outfit that
    // would cover the dress is taken off, and only then is the dress put on; in another order it
    // could be hidden or replaced.
    dressing.WearSavedLook(*dressCharacter);
    dressing.Uncover(*dressCharacter, *currentData);
    dressCharacter->LoadRule(currentData);
    dressDisplay->ApplyDressing(currentData);
}

void DressingComplatePurchasePopup::AcceptPurchase() {
    const int id = storeItem->Product()->inventoryId();
    // A failed purchase leaves the window open and raises no event, so the player can try again or
    // cancel.
    if (!storeItem->Purchase(1)) {
        PlaySound("SFX_Drop");
        return;
    }
    OnItemPurchased->Raise(id);
    // Comes before closing, while the character that marks the place is still on show.
    CelebrateDress(currentData, dressCharacter->GetNode());
    ClosePopup();
}

void DressingComplatePurchasePopup::ClosePopup() {
    dressCharacter->LoadRule(
        MirelGameManager::DressingDatabaseManager()->GetDressingOffByMask(currentData->TargetMask()));
    PlaySound("SFX_Pop3");
    SetActive(false);
}

} // namespace trovelle
