#pragma once

#include "game/economy/store/StoreTab.hpp"

namespace engine {
class Image;
} // namespace engine

namespace trovelle {

class CompletePurchaseWindowGacha;
class GachaStoreItem;
struct GachaSetInventory;

/// Shows six prizes of one series at a time. A pull costs shards and gives one of them at random.
class GachaStoreTab : public StoreTab {
public:
    static constexpr size_t prizesShown = 6;

    /// The furniture that a series shows, which stays the same until its set is won.
    struct GachaSetSelection {
        int setId = 0;
        std::vector<int> selectedProductIds;

        DESCRIBED(GachaSetSelection);
    };

    struct GachaStoreSelection {
        std::vector<GachaSetSelection> selections;

        DESCRIBED(GachaStoreSelection);
    };

    void ShowNextSet();
    void ShowPreviousSet();
    void UpdateSetDisplay();

    /// Pulls.
    void ThrowDice();
    /// Empty when no furniture is shown and the set was not drawn.
    Ref<GachaStoreItem> ChooseRandomGachaItem() const;

    void OnSelectGachaItem(Ref<GachaStoreItem> cell);
    void BuyButton();
    bool CloseFrontWindow() override;

private:
    void Start() override;
    /// Nothing here restocks.
    void OnTimeTick() override {}

    void AddSetCell(const GachaSetInventory& set);
    void AddCell(Ref<ProductObject> product, bool isSet);
    std::vector<Ref<GachaStoreItem>> NonSetItems() const;
    void Award(const GachaStoreItem& winner);
    void ShowPurchase(const GachaStoreItem& bought) const;

    Ref<engine::Text> setName;
    Ref<engine::Text> timer;
    Ref<engine::Text> setDescription;
    Ref<engine::Text> totalCost;
    Ref<engine::Text> pullPrice;
    Ref<engine::Image> setImageDisplay;
    Ref<GachaStoreItem> cellTemplate;
    Ref<engine::Button> leftArrow;
    Ref<engine::Button> rightArrow;
    std::vector<Ref<GachaSetInventory>> Sets;
    Ref<CompletePurchaseWindowGacha> purchaseWindow;
    /// One pull in this many gives the set.
    int setProbabilityDivider = 20;

    size_t currentSetIndex = 0;
    std::vector<Ref<GachaStoreItem>> currentItems;
    Ref<GachaStoreItem> selectedItemToBuy;

    DESCRIBED(GachaStoreTab);
};

} // namespace trovelle
