/*
 * Lists the sets of one store as cells and sells them through a purchase window, with a larger
 * picture in a preview window. SetupDeals fills the cells and saves the deals; a tap then puts the
 * cell into the purchase window, and BuyButton and PreviewSelected work on the cell held there.
 * Buying a set also adds each of the items it unlocks to the inventory.
 */
#include "game/economy/store/StoreSets.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/store/CompletePurchaseWindow.hpp"
#include "game/economy/store/PreviewSetPurchase.hpp"
#include "game/economy/store/SetStoreItem.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr float bannerSeconds = 5;

// Empty when the product is not a set. SetupDeals skips such products, which is why the other
// callers can use the result unchecked for a cell in the purchase window.
Ref<SetInventoryData> SetOf(Ref<ProductObject> product) {
    return product->GetInventoryItem().As<SetInventoryData>();
}

} // namespace

DESCRIBE(StoreSets, StoreTab) {
    type.Field("currentStore", &StoreSets::currentStore).Required();
    type.Field("purchaseWindow", &StoreSets::purchaseWindow).Required();
    type.Field("previewWindow", &StoreSets::previewWindow).Required();
    type.Method("BuyButton", &StoreSets::BuyButton);
    type.Method("CloseCompletePurchase", &StoreSets::CloseCompletePurchase);
    type.Method("PreviewSelected", &StoreSets::PreviewSelected);
}

void StoreSets::SetupDeals() {
    auto& deals = Record().items;
    deals.clear();
    for (const auto& product : currentStore->GetAllProducts()) {
        const auto set = SetOf(product);
        if (!set) {
            continue;
        }
        const auto cells = Cells();
        // The number of deals so far is the index of the next cell, so skipped products leave no
        // gap. With one cell and two sets, the first set takes cell 0 and the second gets a copy
        // of it. At least one cell must exist to copy from.
        const auto cell = deals.size() < cells.size() ? cells[deals.size()]
                                                      : engine::Instantiate(cells.front(), contentItems);
        const bool owned = set->IsUnlocked();
        cell.As<SetStoreItem>()->SetIcon(product->sprite(), set->OpenIcon());
        // An owned set is passed as both purchased and out of stock, so it stays in the list with
        // its tags but cannot be selected.
        cell->SetData(this, product, currentStore, StoreType::Sets, owned, owned);
        cell->OnSelectItem = {this, &StoreSets::OnSelectItem};
        deals.push_back({product->inventoryId(), owned, owned});
    }
    // Cells left from a longer list would otherwise go on showing old sets.
    HideCellsFrom(deals.size());
    SaveRecord();
}

void StoreSets::OnSelectItem(Ref<StoreItem> cell) {
    purchaseWindow->Show(cell);
    PlaySound("SFX_Pop2");
}

// Too little currency leaves the window open after the banner and the refusal. Once Purchase has
// been tried the window closes, but the items, banner and sound come only if it succeeded.
void StoreSets::BuyButton() {
    const auto cell = purchaseWindow->Cell();
    if (!cell->CanAfford(1)) {
        MirelGameManager::MainHud()->PopUpInfo()->ShowPopUpSpriteIndex(
            "Not Enough moneys", PopUpInfoController::TypeInfo::Shop, bannerSeconds);
        purchaseWindow->Refuse();
        return;
    }
    if (cell->Purchase(1)) {
        for (const auto& item : SetOf(cell->Product())->UnloackeablesInv()) {
            item->AddAmount(1);
        }
        MirelGameManager::MainHud()->PopUpInfo()->ShowPopUpSpriteIndex(
            "Store_SetBought", PopUpInfoController::TypeInfo::Decoration, bannerSeconds);
        PlaySound("SFX_HeartParticle2");
    }
    CloseCompletePurchase();
}

void StoreSets::CloseCompletePurchase() {
    purchaseWindow->Hide();
}

void StoreSets::OpenPreviewWindow(Ref<engine::Picture> picture) {
    previewWindow->Show(picture);
}

void StoreSets::PreviewSelected() {
    OpenPreviewWindow(SetOf(purchaseWindow->Cell()->Product())->OpenIcon());
}

// Closes one window per call, the preview before the purchase window. With both open, two calls
// return true and a third returns false, which lets the back key go on to the popup itself.
bool StoreSets::CloseFrontWindow() {
    Node& front =
        previewWindow->GetNode().ActiveSelf() ? previewWindow->GetNode() : purchaseWindow->GetNode();
    const bool shown = front.ActiveSelf();
    front.SetActive(false);
    return shown;
}

// Reached from the cell's Purchase after a successful sale. The set event is sent in addition to
// the general purchase event that the cell reports.
void StoreSets::ProductPurchased(Ref<ProductObject> product) {
    StoreTab::ProductPurchased(product);
    QoAnalytics::Send("Set_Purchased", {{"Type", "HouseSet"},
                                        {"Set_Name", product->name()},
                                        {"Curreny", product->Currencies().front().GetName()},
                                        {"Cost", product->costAmmount()}});
}

} // namespace trovelle
