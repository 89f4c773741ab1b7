/*
 * Fills one album cell from a product, passes on presses and carries out the purchase. The product
 * handed to SetDataFromProduct is the source of the rest: the decoration, the currency and the
 * price are read through it at each call, so it must be set before they are used. A press only
 * raises an event, and the listener decides when to call Purchase.
 */
#include "game/house/compacts/album/CompactAlbumItem.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr Color lockedTint{0.45f, 0.38f, 0.6f, 0.35f};

} // namespace

DESCRIBE(CompactAlbumItem, Component) {
    type.Field("itemDisplay", &CompactAlbumItem::itemDisplay).Required();
    type.Field("coinImage", &CompactAlbumItem::coinImage).Required();
    type.Field("priceText", &CompactAlbumItem::priceText).Required();
    type.Field("itemNameText", &CompactAlbumItem::itemNameText).Required();
    type.Field("Unlocked", &CompactAlbumItem::unlocked).Required();
    type.Field("Locked", &CompactAlbumItem::locked).Required();
    type.Method("Press", &CompactAlbumItem::Press);
}

// The product is stored first because Currency() and ItemData() below read it.
void CompactAlbumItem::SetDataFromProduct(Ref<ProductObject> furniture) {
    product = furniture;
    itemNameText->SetText(Localization::Get(product->name()));
    priceText->SetText(std::to_string(product->costAmmount()));
    coinImage->SetPicture(Currency()->Icon());
    itemDisplay->LoadItemIcon(ItemData());
}

// The flag also gates Press, so the look of the cell and its answer to a press change together.
void CompactAlbumItem::ToggleUnlocked(bool flag) {
    isUnlocked = flag;
    unlocked->SetActive(flag);
    locked->SetActive(!flag);
    itemDisplay->ChangeColor(flag ? Color::White() : lockedTint);
}

Ref<DecorationItemData> CompactAlbumItem::ItemData() const {
    return DecorationItemsDatabase::GetItemByInventoryID(product->inventoryId());
}

// Only the first currency of the product counts, for the icon, the charge and the analytics alike.
// The list must hold at least one entry.
Ref<CurrencyClass> CompactAlbumItem::Currency() const {
    return MirelGameManager::CurrencyController()->GetCurrency(product->Currencies().front().GetGuid());
}

void CompactAlbumItem::Press() {
    if (isUnlocked) {
        OnSelectItem.Raise(this);
    }
}

bool CompactAlbumItem::Purchase() const {
    const auto item = product->GetInventoryItem();
    // Room is checked before money, because TryBuyWith is the step that charges: a full stack is
    // turned away at no cost, and the copy is added only once the payment has gone through.
    if (!item->HasRoomFor(1)) {
        Log::Info("Reached the top amount");
        return false;
    }
    if (!MirelGameManager::CurrencyController()->TryBuyWith(Currency()->Type(), product->costAmmount())) {
        return false;
    }
    item->AddAmount(1);
    QoAnalytics::Send("Item_Purchased", {{"Name", product->name()},
                                         {"Type", "Furniture"},
                                         {"Cost", product->costAmmount()},
                                         {"Curreny", product->Currencies().front().GetName()},
                                         {"Set", ItemData()->ParentSet()->DataName()}});
    return true;
}

} // namespace trovelle
