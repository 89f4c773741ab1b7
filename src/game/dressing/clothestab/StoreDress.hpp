#pragma once

#include "game/economy/store/StoreTab.hpp"

namespace trovelle {

class DressingComplatePurchasePopup;

/// The store's clothes tab. Its deals are drawn from what the player does not own yet.
class StoreDress : public StoreTab {
public:
    void OnSelectItem(Ref<StoreItem> cell);
    void ProductPurchased(Ref<ProductObject> product) override;
    void TapRefreshStore() override;
    bool CloseFrontWindow() override;

private:
    void SetupDeals() override;
    void LoadSavedDeals() override;
    void SetUpFreeItem() override;
    void LoadSavedAd() override;
    void OnFreeItemClaimed(Ref<ProductObject> product) override;
    void Restock() override;
    void Fill(StoreItem& cell, Ref<ProductObject> product, bool sold);
    std::vector<int> DealIds();
    /// Offers a restock only while it could bring something new.
    void OfferRequestedClothes();
    void CheckAvailableItems();

    /// Shows the free item.
    Ref<StoreItem> adItem;
    Ref<Node> adSoldOut;
    Ref<Node> reloadButton;
    Ref<DressingComplatePurchasePopup> purchasePopup;

    DESCRIBED(StoreDress);
};

} // namespace trovelle
