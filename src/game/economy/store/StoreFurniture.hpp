#pragma once

#include "game/economy/store/StoreTab.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

class CompletePurchaseWindow;

/// The furniture tab. Each furniture store that the player has is an aisle with deals of its own, and all
/// their records belong to the furniture database.
class StoreFurniture : public StoreTab {
public:
    /// What is saved of one store.
    struct StoresItemsData : ItemListData {
        /// The minimum date when a restock was never planned.
        engine::DateTime NextReload() const;
        void SetNextReload(engine::DateTime time);

        /// What new deals avoid.
        std::vector<int> UsedItems;
        /// What neighbours have asked the player to buy.
        std::vector<int> QuestItems;
        std::string nextReload;
        int id = 0;

        DESCRIBED(StoresItemsData);
    };

    struct StoresData {
        /// Adds the store's record if it has none.
        StoresItemsData& Of(int storeId);

        std::vector<StoresItemsData> datas;
        std::vector<int> unlockedFurnitures;
        /// Those that carry the new tag.
        std::vector<int> newFurnitures;
        /// The new ones have been on show, so the next restock forgets them.
        bool refreshNewItems = false;

        DESCRIBED(StoresData);
    };

    /// Raised with the inventory id at each purchase.
    static inline Global<Event<int>> OnItemPurchased;

    /// Goes round at the ends.
    void SwitchStore(bool next);
    void OnSelectItem(Ref<StoreItem> cell);
    void PlusCounterButton();
    void LessCounterButton();
    void BuyButton();
    void CloseCompletePurchase();
    Ref<CompletePurchaseWindow> PurchaseWindow() const { return purchaseWindow; }

    void OverrideItem(int index, Ref<ProductObject> product) override;
    void ProductPurchased(Ref<ProductObject> product) override;
    void OnTopAmountReached() override;
    void TapRefreshStore() override { OfferRestock(""); }
    bool CloseFrontWindow() override;

    // For the tutorial.
    void ChangeFirstItemCanvasOrder();
    void ReturnToNormalFirstItemCanvas();
    void ChangeButtonBuyCanvasOrder();
    void ReturnButtonBuyToNormal();

private:
    void Awake() override;
    void Start() override { BindButtons(); }
    void Restock() override;
    void SetupDeals() override;
    void SetUpFreeItem() override;
    void LoadSavedDeals() override;
    void LoadSavedAd() override;
    void OnFreeItemClaimed(Ref<ProductObject> product) override;
    StoresItemsData& Record() override;
    void SaveRecord() override;
    engine::DateTime ReloadTime() override { return Record().NextReload(); }
    void SetReloadTime(engine::DateTime time) override { Record().SetNextReload(time); }

    void SetupSelectedStore();
    void Fill(StoreItem& cell, Ref<ProductObject> product, bool sold = false);
    void ShowFreeItem(Ref<ProductObject> product);
    void Celebrate(Ref<ProductObject> product, const Node& place);

    std::string topAmountKey;
    Ref<CompletePurchaseWindow> purchaseWindow;
    Ref<StoreItem> adItem;
    /// Shown only when there are several stores.
    Ref<Node> storeSwitcher;
    Ref<engine::Text> storeText;

    int currentSelectedStore = 0;
    int currentStoreId = 0;

    DESCRIBED(StoreFurniture);
};

} // namespace trovelle
