#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class CurrencyClass;
class DecorationItemData;
class DecorationItemDisplay;
class ProductObject;

/// One prize of the gacha, which can also be bought outright.
class GachaStoreItem : public Component {
public:
    void SetDataFromProduct(Ref<ProductObject> shown, bool isSet);
    /// False, and nothing is paid, when the player cannot afford one more or has no room for it.
    bool Purchase();
    /// Gives the player one, for nothing.
    void Grant() const;

    Ref<ProductObject> Product() const { return product; }
    bool IsASet() const { return isASet; }
    /// Empty for a set.
    Ref<DecorationItemData> ItemData() const;
    Ref<CurrencyClass> Currency() const;
    const std::string& PriceText() const;

    Event<Ref<GachaStoreItem>> OnSelectItem;

private:
    void Awake() override;

    Ref<DecorationItemDisplay> itemDisplay;
    Ref<engine::Image> icon;
    Ref<engine::Image> coinImage;
    Ref<engine::Text> priceText;
    Ref<engine::Text> itemNameText;
    Ref<engine::Button> button;

    Ref<ProductObject> product;
    bool isASet = false;

    DESCRIBED(GachaStoreItem);
};

} // namespace trovelle
