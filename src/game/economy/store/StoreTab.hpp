#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Button;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class ProductObject;
class StoreItem;
class StorePopup;

/// One page of the store: its deals, their restocking, and a free item that is earned with adverts.
class StoreTab : public Component {
public:
    /// One deal.
    struct ItemData {
        /// An inventory id; 0 for no deal.
        int productId = 0;
        bool isSold = false;
        bool OutOfStock = false;

        DESCRIBED(ItemData);
    };

    /// What is saved of a tab.
    struct ItemListData {
        void SetAdOffer(int inventoryId) { adOffer = {.productId = inventoryId}; }

        /// In the order of the cells.
        std::vector<ItemData> items;
        ItemData adOffer;
        int timesClaimedAd = 0;
        engine::DateTime firstClaimedDate;
        bool isAdOnCooldown = false;

        DESCRIBED(ItemListData);
    };

    Ref<trovelle::StorePopup> StorePopup() const;
    Ref<Node> ContentItems() const { return contentItems; }
    /// The children of ContentItems, hidden ones too.
    std::vector<Ref<StoreItem>> Cells() const;

    /// Shows a product in a cell without changing the saved deals.
    virtual void OverrideItem(int /*index*/, Ref<ProductObject> /*product*/) {}
    /// A cell has sold it.
    virtual void ProductPurchased(Ref<ProductObject> product);
    /// A cell was asked for more than the player may own.
    virtual void OnTopAmountReached() {}
    /// Restocks for an advert, once between two restocks by the clock.
    virtual void TapRefreshStore();
    virtual void TapAdButton();
    /// Closes a window that lies over the tab, for the back key. False when none is open.
    virtual bool CloseFrontWindow() { return false; }

    // Both are raised at the next purchase or free item, and then emptied.
    Event<> onBuy;
    Event<int> onBuyId;

protected:
    void Awake() override;
    /// Restocks if that is due, or shows the saved deals, and binds the two buttons.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetupDeals() {}
    virtual void SetUpFreeItem() {}
    virtual void LoadSavedDeals() {}
    virtual void LoadSavedAd() {}
    virtual void OnTimeTick();
    virtual void Refresh();
    virtual void RefreshAd();
    /// The player has the free item; the next one is not set up yet.
    virtual void OnFreeItemClaimed(Ref<ProductObject> /*product*/) {}

    // A tab whose record is kept elsewhere overrides these four.
    virtual ItemListData& Record() { return itemsData; }
    virtual void SaveRecord() { storeItemsDataVar.Save(itemsData); }
    virtual engine::DateTime ReloadTime() { return reloadItemsDateVar.Value(); }
    virtual void SetReloadTime(engine::DateTime time) { reloadItemsDateVar.SetValue(time); }

    /// New deals and a new free item.
    virtual void Restock();
    void RestockOrLoad();
    void BindButtons();
    /// Asks whether to restock for the price or for an advert.
    void OfferRestock(const std::string& acceptKey);
    void SetReloadedToday(bool reloaded);
    void ShowFreeItemCooldown(bool coolingDown);
    bool IsFreeItemCoolingDown() const;
    void HideCellsFrom(size_t first) const;

    Ref<Node> contentItems;
    Ref<engine::Text> timerFreeItemText;
    Ref<engine::Button> adButton;
    Ref<Node> adProductDisplay;
    Ref<ProductObject> adProduct;
    std::string adItemKey;
    std::string adReloadKey;

private:
    void TickFreeItem();
    void ClaimFreeItem();
    void RunPurchaseHooks(int inventoryId);

    float hoursToRefresh = 4;
    float hoursCooldownFreeItem = 2;
    /// How many free items there are before the cooldown.
    int timesToClaimAd = 3;
    /// In hours from the first claim.
    float timeToResetClaimAd = 2;
    Ref<engine::Text> timerRefreshText;
    Ref<engine::Button> refreshButton;
    Ref<engine::Picture> refreshIcon;
    CurrencyType currencyTypeRefresh = CurrencyType::HardCurrency01;
    int costRefresh = 0;
    PersistentVariable<engine::DateTime> reloadItemsDateVar;
    PersistentVariable<bool> itemsDateVarReloadedToday;
    PersistentVariable<engine::DateTime> freeItemDateVar;
    SavedRecord<ItemListData> storeItemsDataVar;

    ItemListData itemsData;
    bool isInAd = false;

    DESCRIBED(StoreTab);
};

} // namespace trovelle
