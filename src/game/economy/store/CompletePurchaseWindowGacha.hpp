#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class DecorationItemDisplay;
class InventoryItemData;

/// The window in which the player confirms the purchase of a single thing. Its screen writes the price and
/// answers the button.
class CompletePurchaseWindowGacha : public Component {
public:
    void SetCurrency(Ref<engine::Picture> currency);
    void SetIconImage(Ref<engine::Picture> picture);
    /// Shows the decoration, its name, and how many the player has.
    void SetDecoItemDisplayInstead(Ref<DecorationItemData> item);
    void ShowNameAndStock(const InventoryItemData& item);
    Ref<DecorationItemDisplay> DecoMainIcon() const { return decoMainIcon; }

private:
    Ref<DecorationItemDisplay> decoMainIcon;
    /// Beside the count.
    Ref<DecorationItemDisplay> decoLilIcon;
    Ref<engine::Image> iconCurrency;
    Ref<engine::Text> nameText;
    Ref<engine::Text> stockText;

    DESCRIBED(CompletePurchaseWindowGacha);
};

} // namespace trovelle
