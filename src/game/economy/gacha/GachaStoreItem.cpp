/*
 * Fills one prize cell from a product and hands that product to the player, either paid for or
 * free. SetDataFromProduct has to run before the other methods, which read the product and the
 * isASet flag that it stores. Purchase pays and then calls Grant, while a won set reaches Grant
 * directly from the tab.
 */
#include "game/economy/gacha/GachaStoreItem.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(GachaStoreItem, Component) {
    type.Field("itemDisplay", &GachaStoreItem::itemDisplay).Required();
    type.Field("icon", &GachaStoreItem::icon).Required();
    type.Field("coinImage", &GachaStoreItem::coinImage).Required();
    type.Field("priceText", &GachaStoreItem::priceText).Required();
    type.Field("itemNameText", &GachaStoreItem::itemNameText).Required();
    type.Field("button", &GachaStoreItem::button).Required();
}

void GachaStoreItem::Awake() {
    button->onClick.Add(this, [this] { OnSelectItem.Raise(this); });
}

void GachaStoreItem::SetDataFromProduct(Ref<ProductObject> shown, bool isSet) {
    // Both members are stored first because Currency and ItemData, called further down, read them.
    product = shown;
    isASet = isSet;
    priceText->SetText(std::to_string(product->costAmmount()));
    coinImage->SetPicture(Currency()->Icon());
    itemNameText->SetText(Localization::Get(product->name()));
    // Exactly one of the two pictures is on: a set shows its sprite, furniture its item display.
    icon->SetActive(isSet);
    itemDisplay->SetActive(!isSet);
    if (isSet) {
        icon->SetPicture(product->sprite());
    } else {
        itemDisplay->LoadItemIcon(ItemData());
    }
}

// Room is tested before payment, so a player who owns 5 of at most 5 loses nothing. The payment is
// the last step that can refuse, and Grant runs only after it has succeeded.
bool GachaStoreItem::Purchase() {
    const auto item = product->GetInventoryItem();
    if (item->GetAmount() >= item->TopAmount()) {
        Log::Info("Reached the top amount");
        return false;
    }
    if (!MirelGameManager::CurrencyController()->TryBuyWith(Currency()->Type(), product->costAmmount())) {
        Log::Info("DID not bought the items!");
        return false;
    }
    Grant();
    return true;
}

void GachaStoreItem::Grant() const {
    const auto item = product->GetInventoryItem();
    item->AddAmount(1);
    // The store never offers a set again, so its furniture has to come with it here too.
    if (const auto set = item.As<SetInventoryData>()) {
        for (const auto& furniture : set->UnloackeablesInv()) {
            furniture->AddAmount(1);
        }
    }
}

Ref<DecorationItemData> GachaStoreItem::ItemData() const {
    return isASet ? nullptr : DecorationItemsDatabase::GetItemByInventoryID(product->inventoryId());
}

Ref<CurrencyClass> GachaStoreItem::Currency() const {
    // Only the product's first currency counts, so its list must not be empty.
    return MirelGameManager::CurrencyController()->GetCurrency(product->Currencies().front().GetGuid());
}

const std::string& GachaStoreItem::PriceText() const {
    return priceText->GetText();
}

} // namespace trovelle
