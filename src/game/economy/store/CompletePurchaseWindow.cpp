/*
 * Lets the player choose how many units of a product to buy and shows the total. Show ties the
 * window to a store cell, fills in name, picture and stock, and ends in ChangeCounter, which
 * refreshes everything that depends on the number. The purchase is not made here: the window
 * offers its cell, counter and buttons for that, and Refuse as the answer to a failed attempt.
 */
#include "game/economy/store/CompletePurchaseWindow.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/store/StoreItem.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(CompletePurchaseWindow, Component) {
    type.Field("buttonPlusAmount", &CompletePurchaseWindow::buttonPlusAmount).Required();
    type.Field("buttonMinusAmount", &CompletePurchaseWindow::buttonMinusAmount).Required();
    type.Field("buttonBuy", &CompletePurchaseWindow::buttonBuy).Required();
    type.Field("buttonClose", &CompletePurchaseWindow::buttonClose).Required();
    type.Field("iconCurrency", &CompletePurchaseWindow::iconCurrency).Required();
    type.Field("itemDisplay", &CompletePurchaseWindow::itemDisplay).Required();
    type.Field("nameText", &CompletePurchaseWindow::nameText).Required();
    type.Field("stockOfFurniture", &CompletePurchaseWindow::stockOfFurniture).Required();
    type.Field("amountText", &CompletePurchaseWindow::amountText).Required();
    type.Field("totalToPay", &CompletePurchaseWindow::totalToPay).Required();
    type.Field("buyWords", &CompletePurchaseWindow::buyWords).Required();
    type.Field("shortOfMoney", &CompletePurchaseWindow::shortOfMoney).Required();
}

void CompletePurchaseWindow::Show(Ref<StoreItem> selected) {
    // The cell and the counter are set first because ChangeCounter reads both at the end.
    cell = selected;
    counter = 1;
    SetActive(true);
    const auto item = cell->Product()->GetInventoryItem();
    // A set brings its own name key and picture. Other items are looked up by inventory id to find
    // the decoration whose icon is loaded.
    if (const auto set = item.As<SetInventoryData>()) {
        nameText->SetText(Localization::Get(set->KeyName()));
        itemDisplay->ChangeIconSprite(set->OpenIcon());
    } else {
        nameText->SetText(Localization::Get(item->DataName()));
        itemDisplay->LoadItemIcon(DecorationItemsDatabase::GetItemByInventoryID(item->ID()));
    }
    stockOfFurniture->SetText(fmt::format("{}/{}", item->GetAmount(), item->TopAmount()));
    iconCurrency->SetPicture(cell->Currency()->Icon());
    // A change of zero keeps the counter at one and only refreshes the display.
    ChangeCounter(0);
}

void CompletePurchaseWindow::ChangeCounter(int change) {
    const auto item = cell->Product()->GetInventoryItem();
    // A step that leaves the range is dropped whole, not cut to fit: at 3 with room for 4, a
    // change of 5 leaves 3.
    if (counter + change >= 1 && item->HasRoomFor(counter + change)) {
        counter += change;
    }
    amountText->SetText(std::to_string(counter));
    ShowTotalOnBuyButton(cell->Product()->costAmmount() * counter, *totalToPay, *iconCurrency, *buyWords);
    buttonMinusAmount->SetInteractable(counter > 1);
    // Asks about one unit more than the counter, so the button is disabled just when the next
    // single step would be dropped.
    buttonPlusAmount->SetInteractable(item->HasRoomFor(counter + 1));
    shortOfMoney->SetActive(!cell->CanAfford(counter));
}

void CompletePurchaseWindow::Refuse() {
    engine::Tween::PunchRotation(buttonBuy->GetNode(), Vec3(0, 0, 6), 0.4f);
}

} // namespace trovelle
