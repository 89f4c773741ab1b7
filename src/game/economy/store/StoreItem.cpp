/*
 * Fills one cell of the store from a product and carries that product through its purchase. A tab
 * calls SetData first, because price, pictures, selection and purchase all read the product, store
 * source and store type kept there. A tap passes through SelectItem to the OnSelectItem callback,
 * and Purchase is a separate later call. On success the cell updates its sold state, reports to
 * quests, analytics and reward tasks, and then hands control back to the tab. The sold out flag
 * blocks selection, while the sold tag is only what the player sees.
 */
#include "game/economy/store/StoreItem.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/display/MirelDressDisplay.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/currency/StoreManager.hpp"
#include "game/economy/store/StorePopup.hpp"
#include "game/economy/store/StoreTab.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/presentation/widgets/ShowIfPresent.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/TaskRewardManager.hpp"

namespace trovelle {
DESCRIBE(StoreItem, Component) {
    type.Field("itemDisplay", &StoreItem::itemDisplay);
    type.Field("dressDisplay", &StoreItem::dressDisplay);
    type.Field("icon", &StoreItem::icon);
    type.Field("nameText", &StoreItem::nameText);
    type.Field("price", &StoreItem::price);
    type.Field("currencyIcons", &StoreItem::currencyIcons);
    type.Field("coinsParent", &StoreItem::coinsParent);
    type.Field("soldTag", &StoreItem::soldTag);
    type.Field("amountTag", &StoreItem::amountTag);
    type.Field("questTag", &StoreItem::questTag);
    type.Field("newTag", &StoreItem::newTag);
}

void StoreItem::Awake() {
    if (const auto button = GetComponent<engine::Button>()) {
        button->onClick.Add(this, &StoreItem::SelectItem);
    }
}

// The members are assigned before anything is shown, since ShowPrice and ShowProduct take no
// arguments and read them. A cell can be filled again with another product, so every tag is set
// each time and nothing is left over from the previous deal.
void StoreItem::SetData(Ref<StoreTab> tab, Ref<ProductObject> shown, Ref<NStoreObject> store, StoreType type,
                        bool purchased, bool outOfStock) {
    storeTab = tab;
    product = shown;
    storeSource = store;
    storeType = type;
    isOutOfStock = outOfStock;
    GetNode().SetName(product->name());
    SetActive(true);
    ShowPrice();
    ShowProduct();
    ShowSoldOut(outOfStock);
    // Needs both flags: an item that is out of stock but was not purchased in this deal gets the
    // sold tag alone.
    ShowIfPresent(amountTag, outOfStock && purchased);
    SetNewItem(false);
    SetQuestItem(false);
}

// Takes the first currency of the product, so the list must not be empty. Price colour, icon and
// affordability all go through here.
Ref<CurrencyClass> StoreItem::Currency() const {
    return MirelGameManager::CurrencyController()->GetCurrency(product->Currencies().front().GetGuid());
}

// Compares the balance with the whole order: at a cost of 30 and a counter of 3, a balance of 90
// is enough and 89 is not.
bool StoreItem::CanAfford(int counter) const {
    return Currency()->Amount() >= product->costAmmount() * counter;
}

// A cost of 0 shows the localized word for free and hides the currency icons; a cost of 30 shows
// "30" with them.
void StoreItem::ShowPrice() {
    const int cost = product->costAmmount();
    if (price) {
        price->SetText(cost > 0 ? std::to_string(cost) : Localization::Get("Store_Free"));
        price->SetColor(Currency()->Colors().back());
    }
    for (const auto& currencyIcon : currencyIcons) {
        currencyIcon->SetPicture(Currency()->Icon());
        currencyIcon->SetActive(cost > 0);
    }
}

// Works on the total, not the unit price: 120 shows "120" with the icon and the words, and 0 shows
// the free text alone.
void ShowTotalOnBuyButton(int total, engine::Text& label, Component& currencyIcon, Node& words) {
    const bool paid = total > 0;
    label.SetText(paid ? std::to_string(total) : Localization::Get("Store_Free"));
    currencyIcon.SetActive(paid);
    words.SetActive(paid);
}

// The store type decides which display is on, and Sets turns both off. A Furniture cell must have
// itemDisplay and a Dressing cell dressDisplay, because the loading below uses them without a
// check.
void StoreItem::ShowProduct() {
    if (nameText) {
        // House inventory data carries its own localization key; for other items the product name
        // serves as the key.
        const auto set = product->GetInventoryItem().As<HouseInventoryData>();
        nameText->SetText(Localization::Get(set ? set->KeyName() : product->name()));
    }
    if (itemDisplay) {
        itemDisplay->SetActive(storeType == StoreType::Furniture);
    }
    if (dressDisplay) {
        dressDisplay->SetActive(storeType == StoreType::Dressing);
    }
    const int id = product->inventoryId();
    if (storeType == StoreType::Furniture) {
        const auto item = DecorationItemsDatabase::GetItemByInventoryID(id);
        if (!item) {
            Log::Info("<color=red>Item {} was not found in decoration item database</color>",
                      product->name());
        }
        itemDisplay->LoadItemIcon(item);
    } else if (storeType == StoreType::Dressing) {
        if (const auto dress = DressDatabase::GetDressByInventoryID(id)) {
            dressDisplay->ApplyDressing(dress);
        } else {
            Log::Info("<color=red>Item {} was not found in dressing item database</color>", id);
        }
    }
}

// Changes the look only. isOutOfStock stays as it was, so a caller that also wants to block
// selection has to set that flag itself.
void StoreItem::ShowSoldOut(bool soldOut) {
    ShowIfPresent(soldTag, soldOut);
    ShowIfPresent(coinsParent, !soldOut);
}

void StoreItem::HideItem(float duration) {
    itemDisplay->HideIcon(duration);
}

void StoreItem::SetIcon(Ref<engine::Picture> picture) {
    icon->SetActive(true);
    icon->SetPicture(picture);
}

void StoreItem::SetNewItem(bool isNew) {
    ShowIfPresent(newTag, isNew);
    if (isNew && itemDisplay) {
        // The display is enlarged at once and holds that size through the delay, then springs back
        // to normal, 0.65 seconds in all.
        itemDisplay->GetNode().SetLocalScale(Vec3(1.25f));
        engine::Tween::Scale(itemDisplay->GetNode(), Vec3(1), 0.5f)
            .Eased(engine::Ease::OutElastic)
            .Delay(0.15f);
    }
}

void StoreItem::SetQuestItem(bool wanted) {
    ShowIfPresent(questTag, wanted);
}

// Cells showing another product ignore the call, and so does a matching cell whose item still has
// room. Otherwise the flag is set along with the tag, so the cell can no longer be selected.
void StoreItem::OnWatchAd(int inventoryId) {
    if (product && product->inventoryId() == inventoryId && !product->GetInventoryItem()->HasRoomFor(1)) {
        isOutOfStock = true;
        ShowSoldTag();
    }
}

void StoreItem::SelectItem() {
    if (product && !isOutOfStock) {
        OnSelectItem(this);
    }
}

// Room is checked before the store is asked to sell, so an item at its top amount costs nothing.
// The counter goes to the store and to the reward task.
bool StoreItem::Purchase(int counter) {
    // The tab's listeners may fill this cell anew.
    const auto bought = product;
    if (!bought->GetInventoryItem()->HasRoomFor(1)) {
        Log::Info("Reached the top amount");
        ShowSoldTag();
        storeTab->OnTopAmountReached();
        return false;
    }
    if (!storeSource->buyProduct(bought, counter)) {
        Log::Info("DID not bought the items!");
        return false;
    }
    // Asked again after the sale, because the purchase may have used up the last room.
    isOutOfStock = !bought->GetInventoryItem()->HasRoomFor(1);
    ShowSoldOut(isOutOfStock);
    ReportPurchase();
    MirelGameManager::StoreManager()->CurrencySpending(CurrencyType::SoftCurrency01, WorldPointOf(GetNode()));
    TaskRewardManager::ComplateRewardTask(RewardTaskType::BuyFurnitures, WorldPointOf(GetNode()), "OverUI",
                                          counter, storeTab->StorePopup()->XpTarget());
    // The tab comes last because it may give this cell another product, and ReportPurchase above
    // still reads the product and store type from the members.
    storeTab->ProductPurchased(bought);
    return true;
}

// Only Dressing counts as clothes for the quests, so sets advance the furniture quest. The general
// purchase quest advances in either case.
void StoreItem::ReportPurchase() const {
    const bool isDressing = storeType == StoreType::Dressing;
    const auto quests = MirelGameManager::QuestManager();
    quests->UpdateQuestProgress(isDressing ? Quest::PurchaseClothes : Quest::PurchaseFurniture);
    quests->UpdateQuestProgress(Quest::PurchaseItems);

    // The name is tested before the store type, so a product whose name contains "Set_" is
    // reported as HouseSet even from a Dressing cell.
    const bool isSet = product->name().find("Set_") != std::string::npos;
    // Clothes have no entry among the decorations, so a failed lookup sends "Clothes" as the set
    // name.
    const auto decoration = DecorationItemsDatabase::GetItemByInventoryID(product->inventoryId());
    QoAnalytics::Send("Item_Purchased",
                      {{"Name", product->name()},
                       {"Type", isSet        ? "HouseSet"
                                : isDressing ? "Clothes"
                                             : "Furniture"},
                       {"Cost", product->costAmmount()},
                       {"Curreny", product->Currencies().front().GetName()},
                       {"Set", decoration ? decoration->ParentSet()->DataName() : std::string("Clothes")}});
}

} // namespace trovelle
