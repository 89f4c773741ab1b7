#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace trovelle {

class DressCharacter;
class DressData;
class DressDisplay;
class StoreItem;

/// Shows, at a node of the screen, that the player has gained a dress.
void CelebrateDress(Ref<DressData> dress, const Node& place);

/// The fitting room: a dress of the store is tried on over the player's look, and can be bought.
class DressingComplatePurchasePopup : public Component {
public:
    /// Raised with the inventory id after each purchase.
    static inline Global<Event<int>> OnItemPurchased;

    void ShowPurchase(Ref<StoreItem> cell);
    void AcceptPurchase();
    void CancelPurchase() { ClosePopup(); }
    void ClosePopup();

private:
    void TryOn();

    Ref<DressCharacter> dressCharacter;
    Ref<DressDisplay> dressDisplay;
    Ref<engine::Text> nameText;
    Ref<engine::Text> cost;
    Ref<engine::Image> iconCurrency;
    /// The buy button's word, which a free piece does without.
    Ref<Node> buyWords;
    Ref<Node> shortOfMoney;

    Ref<StoreItem> storeItem;
    Ref<DressData> currentData;
    double lastTimeSound = -1;

    DESCRIBED(DressingComplatePurchasePopup);
};

} // namespace trovelle
