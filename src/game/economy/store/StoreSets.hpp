#pragma once

#include "game/economy/store/StoreTab.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class CompletePurchaseWindow;
class NStoreObject;
class PreviewSetPurchase;

/// The tab of the house sets. All of them are always on offer, each with the furniture that comes with it.
class StoreSets : public StoreTab {
public:
    void OnSelectItem(Ref<StoreItem> cell);
    void BuyButton();
    void CloseCompletePurchase();
    void OpenPreviewWindow(Ref<engine::Picture> picture);
    void PreviewSelected();

    void ProductPurchased(Ref<ProductObject> product) override;
    bool CloseFrontWindow() override;

private:
    void Start() override { SetupDeals(); }
    void OnTimeTick() override {}
    void SetupDeals() override;

    Ref<NStoreObject> currentStore;
    Ref<CompletePurchaseWindow> purchaseWindow;
    Ref<PreviewSetPurchase> previewWindow;

    DESCRIBED(StoreSets);
};

} // namespace trovelle
