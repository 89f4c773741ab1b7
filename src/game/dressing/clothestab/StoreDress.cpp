/*
 * Runs the dress tab of the store: a row of deals, and one free dress offered for an ad. The saved
 * record is the source for both. Setting up picks dresses from the pool and writes them to it, and
 * loading fills the cells from it, so both a restock and a return to saved deals end in the same
 * display code. Selecting a cell opens the fitting room, and purchases lead to a new look at the
 * free offer and the reload button.
 */
#include "game/dressing/clothestab/StoreDress.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/clothestab/DressingComplatePurchasePopup.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

DressingDatabaseManager& Dressing() {
    return *MirelGameManager::DressingDatabaseManager();
}

bool IsOwned(Ref<ProductObject> product) {
    // A dress counts as owned once its inventory item has no room for one more.
    return !product->GetInventoryItem()->HasRoomFor(1);
}

} // namespace

DESCRIBE(StoreDress, StoreTab) {
    type.Field("adItem", &StoreDress::adItem).Required();
    type.Field("adSoldOut", &StoreDress::adSoldOut).Required();
    type.Field("reloadButton", &StoreDress::reloadButton).Required();
    type.Field("purchasePopup", &StoreDress::purchasePopup).Required();
}

std::vector<int> StoreDress::DealIds() {
    std::vector<int> ids;
    for (const ItemData& deal : Record().items) {
        ids.push_back(deal.productId);
    }
    return ids;
}

void StoreDress::SetupDeals() {
    // The present deals go in as the ones to avoid, so they have to be read before the record is
    // cleared below.
    const auto products = Dressing().GetPoolDressing(static_cast<int>(Cells().size()), DealIds());
    Record().items.clear();
    for (const auto& product : products) {
        Record().items.push_back({.productId = product->inventoryId()});
    }
    SaveRecord();
    // Loading may still add requested clothes in front, and saves the record again if it does.
    LoadSavedDeals();
}

// What a neighbour has asked the player to buy stays on sale through every restocking.
void StoreDress::OfferRequestedClothes() {
    for (const TaskRecord& task : MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask) {
        const int id = task->RequestedItem;
        // The product check skips requests for things that are not dresses. The deals are read
        // afresh for each task, so two tasks that ask for the same dress add it once.
        if (task->IsAccepted() && Dressing().GetProductByID(id) && std::ranges::count(DealIds(), id) == 0) {
            // Put in front so that it gets a cell even when the row is full. With six cells and
            // six deals, the list grows to seven and the last one goes without a cell.
            Record().items.insert(Record().items.begin(), {.productId = id});
            SaveRecord();
        }
    }
}

void StoreDress::LoadSavedDeals() {
    OfferRequestedClothes();
    const auto cells = Cells();
    size_t filled = 0;
    for (const ItemData& deal : Record().items) {
        // A deal whose product is unknown is passed over without using up a cell, so the filled
        // cells stay together and the rest can be hidden from one index on.
        if (const auto product = Dressing().GetProductByID(deal.productId);
            product && filled < cells.size()) {
            // Ownership is checked on each load, so a dress gained by other means shows as sold
            // too.
            Fill(*cells[filled++], product, deal.isSold || IsOwned(product));
        }
    }
    HideCellsFrom(filled);
    CheckAvailableItems();
}

void StoreDress::Fill(StoreItem& cell, Ref<ProductObject> product, bool sold) {
    cell.SetData(this, product, Dressing().AllDressingStore(), StoreType::Dressing, sold, sold);
    cell.OnSelectItem = {this, &StoreDress::OnSelectItem};
}

void StoreDress::CheckAvailableItems() {
    std::vector<int> onOffer = DealIds();
    // The free dress is on offer as well, so it does not count as something new. The button goes
    // away when a reload could bring nothing beyond what is shown.
    onOffer.push_back(Record().adOffer.productId);
    reloadButton->SetActive(Dressing().GetLeftItems(onOffer) > 0);
}

void StoreDress::SetUpFreeItem() {
    const auto pool = Dressing().GetPoolDressing(1);
    // An empty pool is recorded as product id 0.
    Record().SetAdOffer(pool.empty() ? 0 : pool.front()->inventoryId());
    // Loading comes before saving because it may mark the offer as sold, and that mark should be
    // stored with it.
    LoadSavedAd();
    SaveRecord();
    CheckAvailableItems();
}

void StoreDress::LoadSavedAd() {
    ItemData& offer = Record().adOffer;
    adProduct = Dressing().GetProductByID(offer.productId);
    if (adProduct) {
        // The cell is filled as unsold whatever the record says; that the offer is gone is shown
        // by the separate nodes below.
        Fill(*adItem, adProduct, false);
    }
    // During the cooldown the cell already shows its dress, but the sold mark, the display and the
    // button are left as they are.
    if (IsFreeItemCoolingDown()) {
        return;
    }
    // Once set, the mark stays. It is also set when there is no product or the dress is owned by
    // now. This changes the record in memory only; saving is up to the caller.
    offer.isSold = offer.isSold || !adProduct || IsOwned(adProduct);
    adSoldOut->SetActive(offer.isSold);
    adProductDisplay->SetActive(!offer.isSold);
    adButton->SetInteractable(!offer.isSold);
}

void StoreDress::OnFreeItemClaimed(Ref<ProductObject> product) {
    // The free dress is drawn without regard to the deals, so it may be among them too. Each cell
    // is therefore told which dress was claimed.
    for (const auto& cell : Cells()) {
        cell->OnWatchAd(product->inventoryId());
    }
    CelebrateDress(DressDatabase::GetDressByInventoryID(product->inventoryId()), adItem->GetNode());
}

void StoreDress::OnSelectItem(Ref<StoreItem> cell) {
    purchasePopup->ShowPurchase(cell);
}

void StoreDress::ProductPurchased(Ref<ProductObject> product) {
    StoreTab::ProductPurchased(product);
    // Buying the free dress as an ordinary deal makes the free offer void, and loading it again
    // shows that.
    if (product == adProduct) {
        LoadSavedAd();
    }
    CheckAvailableItems();
}

void StoreDress::TapRefreshStore() {
    OfferRestock("Store_BuyRestock");
}

void StoreDress::Restock() {
    // The window's cell is about to hold something else.
    CloseFrontWindow();
    StoreTab::Restock();
}

bool StoreDress::CloseFrontWindow() {
    // Read before closing, which deactivates the popup, so that the caller learns whether there
    // was a window to close.
    const bool shown = purchasePopup->GetNode().ActiveSelf();
    if (shown) {
        purchasePopup->ClosePopup();
    }
    return shown;
}

} // namespace trovelle
