#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

class CurrencyClass;
class DecorationItemData;
class DecorationItemDisplay;
class ProductObject;

/// One piece of a compact in the album. Once it has been uncovered there, copies of it are for sale.
class CompactAlbumItem : public Component {
public:
    void SetDataFromProduct(Ref<ProductObject> furniture);
    void ToggleUnlocked(bool flag);

    Ref<ProductObject> Product() const { return product; }
    Ref<DecorationItemData> ItemData() const;
    Ref<CurrencyClass> Currency() const;
    /// Buys one. False, and nothing changes, when the player has too little money or too many of it.
    bool Purchase() const;

    /// An unlocked cell was pressed.
    Event<Ref<CompactAlbumItem>> OnSelectItem;

private:
    void Press();

    Ref<DecorationItemDisplay> itemDisplay;
    Ref<engine::Image> coinImage;
    Ref<engine::Text> priceText;
    Ref<engine::Text> itemNameText;
    Ref<Node> unlocked;
    Ref<Node> locked;

    Ref<ProductObject> product;
    bool isUnlocked = false;

    DESCRIBED(CompactAlbumItem);
};

} // namespace trovelle
