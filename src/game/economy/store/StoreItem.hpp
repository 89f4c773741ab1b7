#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class CurrencyClass;
class DecorationItemDisplay;
class MirelDressDisplay;
class NStoreObject;
class ProductObject;
class StoreTab;

NAMED_ENUM(StoreType, Dressing, Furniture, Sets);

/// A cell of the store: it shows one product with its price, and carries out its purchase.
class StoreItem : public Component {
public:
    /// Also shows the cell, without its new and quest tags.
    void SetData(Ref<StoreTab> tab, Ref<ProductObject> product, Ref<NStoreObject> store, StoreType type,
                 bool purchased = false, bool outOfStock = false);
    Ref<ProductObject> Product() const { return product; }
    Ref<CurrencyClass> Currency() const;
    bool IsOutOfStock() const { return isOutOfStock; }
    bool CanAfford(int counter) const;

    /// False, and nothing changes, at the top amount or when the store refuses.
    virtual bool Purchase(int counter);
    void SelectItem();

    void ShowSoldTag() { ShowSoldOut(true); }
    void HideSoldTag() { ShowSoldOut(false); }
    /// Shrinks the decoration's picture away.
    void HideItem(float duration);
    void SetIcon(Ref<engine::Picture> picture);
    void SetNewItem(bool isNew);
    void SetQuestItem(bool wanted);
    /// That item was given for an advert, and may now be at its top amount.
    void OnWatchAd(int inventoryId);

    Callback<Ref<StoreItem>> OnSelectItem;

protected:
    void Awake() override;
    virtual void ShowSoldOut(bool soldOut);

    Ref<engine::Image> icon;

private:
    void ShowPrice();
    void ShowProduct();
    void ReportPurchase() const;

    Ref<DecorationItemDisplay> itemDisplay;
    Ref<MirelDressDisplay> dressDisplay;
    Ref<engine::Text> nameText;
    Ref<engine::Text> price;
    std::vector<Ref<engine::Image>> currencyIcons;
    /// Hidden while it is sold out.
    Ref<Node> coinsParent;
    Ref<Node> soldTag;
    /// Shown when it sold out in this very deal.
    Ref<Node> amountTag;
    Ref<Node> questTag;
    Ref<Node> newTag;

    Ref<StoreTab> storeTab;
    Ref<NStoreObject> storeSource;
    Ref<ProductObject> product;
    StoreType storeType = StoreType::Furniture;
    bool isOutOfStock = false;

    DESCRIBED(StoreItem);
};

/// Writes a total onto a buy button, whose word and currency go when the total is nothing, as on a free cell.
void ShowTotalOnBuyButton(int total, engine::Text& label, Component& currencyIcon, Node& words);

} // namespace trovelle
