#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace trovelle {

class DecorationItemDisplay;
class StoreItem;

/// The window in which the player confirms the purchase of furniture or of a set.
class CompletePurchaseWindow : public Component {
public:
    /// Opens on one unit of the cell's product.
    void Show(Ref<StoreItem> cell);
    void Hide() { SetActive(false); }
    bool IsShown() const { return GetNode().ActiveSelf(); }
    /// Stays between one and what the player still has room for.
    void ChangeCounter(int change);
    /// Shakes the buy button.
    void Refuse();

    Ref<StoreItem> Cell() const { return cell; }
    int Counter() const { return counter; }
    Ref<engine::Button> ButtonBuy() const { return buttonBuy; }
    Ref<engine::Button> ButtonClose() const { return buttonClose; }
    Ref<DecorationItemDisplay> ItemDisplay() const { return itemDisplay; }

private:
    Ref<engine::Button> buttonPlusAmount;
    Ref<engine::Button> buttonMinusAmount;
    Ref<engine::Button> buttonBuy;
    Ref<engine::Button> buttonClose;
    Ref<engine::Image> iconCurrency;
    Ref<DecorationItemDisplay> itemDisplay;
    Ref<engine::Text> nameText;
    Ref<engine::Text> stockOfFurniture;
    Ref<engine::Text> amountText;
    Ref<engine::Text> totalToPay;
    /// The buy button's word, which a free piece does without.
    Ref<Node> buyWords;
    /// Shown while the total is more than the player has.
    Ref<Node> shortOfMoney;

    Ref<StoreItem> cell;
    int counter = 1;

    DESCRIBED(CompletePurchaseWindow);
};

} // namespace trovelle
