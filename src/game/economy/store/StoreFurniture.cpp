/*
 * Runs the furniture tab of the store, in which the player pages through the available stores,
 * buys deals and gets a free item for an advert. SetupSelectedStore fixes the store's id, by which
 * Record finds its saved deals. SetupDeals draws new deals into that record, and LoadSavedDeals
 * fills the cells from it. A selected cell opens the purchase window, where BuyButton completes or
 * refuses the purchase. The records belong to FurnitureDatabaseManager, which also does the
 * saving.
 */
#include "game/economy/store/StoreFurniture.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/store/CompletePurchaseWindow.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/banners/PopUpInfoController.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/presentation/widgets/CanvasOrder.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr int liftedCellOrder = 600;
constexpr int liftedBuyOrder = 501;
constexpr float bannerSeconds = 5;
// Bounds the search for a free item, since the player may have no room for any piece in the pool.
constexpr int freeItemDraws = 10;

FurnitureDatabaseManager& Database() {
    return *MirelGameManager::FurnitureDatabaseManager();
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

// The product must not be empty.
bool HasRoomFor(Ref<ProductObject> product) {
    return product->GetInventoryItem()->HasRoomFor(1);
}

} // namespace

// Described field by field rather than after its base, so that a store's saved record keeps its own order of
// fields. The first claim's date is saved too: without it the count of free items claimed would start again
// at every restart, since the window that began at the minimum date is long over.
DESCRIBE(StoreFurniture::StoresItemsData) {
    type.Field("items", &StoresItemsData::items);
    type.Field("UsedItems", &StoresItemsData::UsedItems);
    type.Field("QuestItems", &StoresItemsData::QuestItems);
    type.Field("adOffer", &StoresItemsData::adOffer);
    type.Field("timesClaimedAd", &StoresItemsData::timesClaimedAd).Count();
    type.Field("firstClaimedDate", &StoresItemsData::firstClaimedDate);
    type.Field("nextReload", &StoresItemsData::nextReload);
    type.Field("isAdOnCooldown", &StoresItemsData::isAdOnCooldown);
    type.Field("id", &StoresItemsData::id);
}

DESCRIBE(StoreFurniture::StoresData) {
    type.Field("datas", &StoresData::datas);
    type.Field("unlockedFurnitures", &StoresData::unlockedFurnitures);
    type.Field("newFurnitures", &StoresData::newFurnitures);
    type.Field("refreshNewItems", &StoresData::refreshNewItems);
}

DESCRIBE(StoreFurniture, StoreTab) {
    type.Field("topAmountKey", &StoreFurniture::topAmountKey).Names(engine::AssetKind::Text);
    type.Field("purchaseWindow", &StoreFurniture::purchaseWindow).Required();
    type.Field("adItem", &StoreFurniture::adItem).Required();
    type.Field("storeSwitcher", &StoreFurniture::storeSwitcher).Required();
    type.Field("storeText", &StoreFurniture::storeText).Required();
    type.Method("SwitchStore", &StoreFurniture::SwitchStore);
    type.Method("PlusCounterButton", &StoreFurniture::PlusCounterButton);
    type.Method("LessCounterButton", &StoreFurniture::LessCounterButton);
    type.Method("BuyButton", &StoreFurniture::BuyButton);
    type.Method("CloseCompletePurchase", &StoreFurniture::CloseCompletePurchase);
}

// Text that cannot be parsed gives the default date instead of an error.
engine::DateTime StoreFurniture::StoresItemsData::NextReload() const {
    return engine::DateTime::Parse(nextReload).value_or(engine::DateTime());
}

void StoreFurniture::StoresItemsData::SetNextReload(engine::DateTime time) {
    nextReload = time.ToString("O");
}

// Creates the record on first request, so a store that has just become available needs no setup of
// its own.
StoreFurniture::StoresItemsData& StoreFurniture::StoresData::Of(int storeId) {
    if (const auto found = std::ranges::find(datas, storeId, &StoresItemsData::id); found != datas.end()) {
        return *found;
    }
    datas.emplace_back().id = storeId;
    return datas.back();
}

// The cells are filled here already, because the tutorial overrides one as soon as the store has opened.
void StoreFurniture::Awake() {
    for (const auto& cell : Cells()) {
        cell->OnSelectItem = {this, &StoreFurniture::OnSelectItem};
    }
    SetupSelectedStore();
}

// Looked up on every call rather than kept, because the selected store changes and Of can add
// records.
StoreFurniture::StoresItemsData& StoreFurniture::Record() {
    return Database().StoresDatas().Of(currentStoreId);
}

void StoreFurniture::SaveRecord() {
    Database().SaveStoresDatas();
}

void StoreFurniture::SwitchStore(bool next) {
    const int count = static_cast<int>(Database().GetAvailableStores().size());
    // Adding count - 1 is a step back that never goes below zero: with 3 stores, back from 0 gives
    // 2, and next from 2 gives 0. The default sets ensure that count is not zero.
    currentSelectedStore = (currentSelectedStore + (next ? 1 : count - 1)) % count;
    PlaySound("SFX_Item_Drag");
    SetupSelectedStore();
}

void StoreFurniture::SetupSelectedStore() {
    const auto stores = Database().GetAvailableStores();
    // Must come before RestockOrLoad, since Record finds the deals by this id.
    currentStoreId = stores.at(currentSelectedStore)->IdStore();
    storeSwitcher->SetActive(stores.size() > 1);
    // The player counts from one: index 0 of 3 stores is shown as 1 and 3.
    storeText->SetText(Localization::Get("Store_Aisle", currentSelectedStore + 1, stores.size()));
    RestockOrLoad();
}

void StoreFurniture::SetupDeals() {
    StoresData& all = Database().StoresDatas();
    // AddUnlockedItems sets the flag to false, so the first restock after an unlock keeps the
    // "new" marks and the next one clears them. The flag and the list are shared by all stores.
    if (std::exchange(all.refreshNewItems, true)) {
        all.newFurnitures.clear();
    }
    const auto products = Database().GetPoolFurniture(static_cast<int>(Cells().size()), Record().UsedItems);
    Record().items.clear();
    for (const auto& product : products) {
        Record().items.push_back({.productId = product->inventoryId()});
    }
    SaveRecord();
    // The cells are filled from the record, so new and reloaded deals take the same path.
    LoadSavedDeals();
}

void StoreFurniture::LoadSavedDeals() {
    const auto cells = Cells();
    size_t filled = 0;
    for (const ItemData& deal : Record().items) {
        const auto product = Database().GetProductByID(deal.productId);
        // A deal whose product is no longer sold leaves no gap: if the second of three is missing,
        // the third goes into the second cell. Deals beyond the last cell are ignored.
        if (product && filled < cells.size()) {
            StoreItem& cell = *cells[filled++];
            Fill(cell, product, deal.isSold);
            cell.SetNewItem(Holds(Database().StoresDatas().newFurnitures, deal.productId));
            cell.SetQuestItem(Holds(Record().QuestItems, deal.productId));
        }
    }
    HideCellsFrom(filled);
}

// The swap is not written to the record here, so loading the saved deals again brings back the
// earlier arrangement.
void StoreFurniture::OverrideItem(int index, Ref<ProductObject> product) {
    const auto cells = Cells();
    const auto cell = cells.at(index);
    // If the product is on offer already, the two deals change places.
    const auto twin =
        engine::FirstOrEmpty(cells, [product](auto each) { return each->Product() == product; });
    // Must happen while the cell still holds its old product, which the last line replaces.
    if (twin && cell->Product()) {
        Fill(*twin, cell->Product());
    }
    cell->SetData(this, product, Database().FurnitureStore(), StoreType::Furniture);
}

// The last argument is true when the player cannot hold one more of the product.
void StoreFurniture::Fill(StoreItem& cell, Ref<ProductObject> product, bool sold) {
    cell.SetData(this, product, Database().FurnitureStore(), StoreType::Furniture, sold,
                 !HasRoomFor(product));
}

void StoreFurniture::SetUpFreeItem() {
    // An advert must not be watched for something that the player has no room for.
    Ref<ProductObject> product;
    // Each round draws a single product and ends the search if there is room for it. The first
    // round takes a newest piece if that list still holds furniture, because GetPoolFurniture
    // offers those ahead of its random draw.
    for (int draw = 0; draw < freeItemDraws && !product; ++draw) {
        product = engine::FirstOrEmpty(Database().GetPoolFurniture(1, Record().UsedItems), HasRoomFor);
    }
    // 0 stands for no offer; as long as no product has that id, LoadSavedAd will search again.
    Record().SetAdOffer(product ? product->inventoryId() : 0);
    SaveRecord();
    ShowFreeItem(product);
}

// Keeps the saved offer for as long as the player has room for it, and otherwise draws and saves
// another.
void StoreFurniture::LoadSavedAd() {
    const auto product = Database().GetProductByID(Record().adOffer.productId);
    if (product && HasRoomFor(product)) {
        ShowFreeItem(product);
    } else {
        SetUpFreeItem();
    }
}

void StoreFurniture::ShowFreeItem(Ref<ProductObject> product) {
    // Set even when empty, so that ProductPurchased does not compare against an offer that is
    // gone.
    adProduct = product;
    adButton->SetActive(bool(product));
    if (product) {
        Fill(*adItem, product);
    } else {
        adItem->SetActive(false);
    }
}

void StoreFurniture::OnFreeItemClaimed(Ref<ProductObject> product) {
    for (const auto& cell : Cells()) {
        cell->OnWatchAd(product->inventoryId());
    }
    Celebrate(product, adItem->GetNode());
}

void StoreFurniture::OnSelectItem(Ref<StoreItem> cell) {
    purchaseWindow->Show(cell);
    PlaySound("SFX_Pop2");
}

void StoreFurniture::PlusCounterButton() {
    purchaseWindow->ChangeCounter(1);
}

void StoreFurniture::LessCounterButton() {
    purchaseWindow->ChangeCounter(-1);
}

void StoreFurniture::BuyButton() {
    // Held here so that the steps after the purchase do not depend on what the cell or the window
    // then contains.
    const auto product = purchaseWindow->Cell()->Product();
    if (!purchaseWindow->Cell()->Purchase(purchaseWindow->Counter())) {
        PlaySound("SFX_Drop");
        purchaseWindow->Refuse();
        // The window stays open after a refusal, so the player can change the count and try again.
        return;
    }
    // Comes before closing because the effect is placed where the window shows the item.
    Celebrate(product, purchaseWindow->ItemDisplay()->GetNode());
    CloseCompletePurchase();
    // Neighbours ask for unpurchased pieces first, so what was just bought has to leave that list.
    Database().RemoveUnPurchasedItem(product->inventoryId());
}

// The effect must contain a DecorationItemDisplay among its children, which is given the icon of
// the piece.
void StoreFurniture::Celebrate(Ref<ProductObject> product, const Node& place) {
    const auto effect =
        MirelGameManager::ParticlesManager()->PlaceBDF("GiveFurnitureBFD", WorldPointOf(place));
    effect->GetComponentInChildren<DecorationItemDisplay>()->LoadItemIcon(
        DecorationItemsDatabase::GetItemByInventoryID(product->inventoryId()));
    PlaySound("SFX_HeartParticle2");
    PlaySound("SFX_Coin_3");
}

void StoreFurniture::CloseCompletePurchase() {
    purchaseWindow->Hide();
    PlaySound("SFX_Pop3");
}

bool StoreFurniture::CloseFrontWindow() {
    // Read before closing, because the result tells the caller whether there was a window to
    // close.
    const bool shown = purchaseWindow->IsShown();
    if (shown) {
        CloseCompletePurchase();
    }
    return shown;
}

void StoreFurniture::Restock() {
    // The window's cell is about to hold something else.
    purchaseWindow->Hide();
    StoreTab::Restock();
}

void StoreFurniture::ProductPurchased(Ref<ProductObject> product) {
    OnItemPurchased->Raise(product->inventoryId());
    StoreTab::ProductPurchased(product);
    // Buying the piece that is also the free offer may use up the last room for it. LoadSavedAd
    // checks that again and draws another offer if need be; during the cooldown the offer is left
    // alone.
    if (product == adProduct && !IsFreeItemCoolingDown()) {
        LoadSavedAd();
    }
}

void StoreFurniture::OnTopAmountReached() {
    MirelGameManager::MainHud()->PopUpInfo()->ShowPopUpSpriteIndex(
        topAmountKey, PopUpInfoController::TypeInfo::Furniture, bannerSeconds);
}

// This and ChangeButtonBuyCanvasOrder each have a counterpart below that restores the same node. A
// lifted node keeps its raised order until that is called.
void StoreFurniture::ChangeFirstItemCanvasOrder() {
    LiftOverUI(Cells().front()->GetNode(), liftedCellOrder);
}

void StoreFurniture::ReturnToNormalFirstItemCanvas() {
    ReturnToNormalOrder(Cells().front()->GetNode());
}

void StoreFurniture::ChangeButtonBuyCanvasOrder() {
    LiftOverUI(purchaseWindow->ButtonBuy()->GetNode(), liftedBuyOrder);
}

void StoreFurniture::ReturnButtonBuyToNormal() {
    ReturnToNormalOrder(purchaseWindow->ButtonBuy()->GetNode());
}

} // namespace trovelle
