/*
 * Draws one reward in a cell and remembers what it is for later taps. The ways of showing a thing
 * all go through ShowPicture, which clears the previous one, so at most one of myDecoData and
 * myDressData is set. SelectItem and UnlockThisItem act on that memory, and a key leaves both
 * empty. Where the cell has a name text, a long name also changes the layout.
 */
#include "game/progression/level/ItemUnlockDisplay.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/display/MirelDressDisplay.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(ItemUnlockDisplay, Component) {
    type.Field("icon", &ItemUnlockDisplay::icon).Required();
    type.Field("mirelDressDisplay", &ItemUnlockDisplay::mirelDressDisplay).Required();
    type.Field("dressDisplayParent", &ItemUnlockDisplay::dressDisplayParent).Required();
    type.Field("quantityCapsule", &ItemUnlockDisplay::quantityCapsule).Required();
    type.Field("quantityText", &ItemUnlockDisplay::quantityText).Required();
    type.Field("nameText", &ItemUnlockDisplay::nameText);
    type.Method("SelectItem", &ItemUnlockDisplay::SelectItem);
    type.Method("UnlockThisItem", &ItemUnlockDisplay::UnlockThisItem);
}

void ItemUnlockDisplay::ShowDecoItem(Ref<DecorationItemData> item) {
    ShowPicture(item->Icon());
    // Set after ShowPicture, which would otherwise wipe it.
    myDecoData = item;
}

void ItemUnlockDisplay::ShowDressingItem(Ref<DressData> dress) {
    // No picture hides the icon and also the dress holder, which is why the holder is switched on
    // again afterwards.
    ShowPicture(nullptr);
    dressDisplayParent->SetActive(true);
    mirelDressDisplay->ApplyDressWithMask(dress, false);
    myDressData = dress;
}

bool ItemUnlockDisplay::ShowItem(const InventoryItemData& item) {
    if (const auto decoration = DecorationItemsDatabase::GetItemByInventoryID(item.ID())) {
        ShowDecoItem(decoration);
    } else if (const auto dress = DressDatabase::GetDressByInventoryID(item.ID())) {
        ShowDressingItem(dress);
    } else {
        // Returns before anything has been drawn, so the caller can still show the item in another
        // way.
        return false;
    }
    ShowName(item);
    return true;
}

void ItemUnlockDisplay::SetKeyItem(Ref<engine::Picture> key) {
    ShowPicture(key);
}

void ItemUnlockDisplay::ShowKey(const InventoryItemData& key) {
    SetKeyItem(key.Icon());
    ShowName(key);
}

void ItemUnlockDisplay::SetQuantity(int quantity) {
    quantityCapsule->SetActive(true);
    quantityText->SetText(std::to_string(quantity));
}

void ItemUnlockDisplay::ShowAmount(int amount) {
    // An amount of 0 or less hides the whole cell; a later positive amount brings it back.
    SetActive(amount > 0);
    SetQuantity(amount);
}

void ItemUnlockDisplay::SetStaticValue() {
    quantityCapsule->SetActive(false);
}

void ItemUnlockDisplay::SelectItem() {
    if (myDecoData) {
        onSelectDeco(myDecoData);
    } else if (myDressData) {
        onSelectDress(myDressData);
    }
}

void ItemUnlockDisplay::UnlockThisItem() {
    // A dress or a key has no advert offer, so the call does nothing for them.
    if (!myDecoData) {
        return;
    }
    // The item owns the answer, so the reward outlives this cell.
    const auto item = myDecoData->InventoryItemData();
    const auto grant = [item](const PlacementReward*, bool completed) {
        if (completed) {
            item->AddAmount(1);
        }
    };
    MirelGameManager::TrySeeAd({item, grant}, "UnlockExtraLevelUpItem");
}

void ItemUnlockDisplay::ShowName(const InventoryItemData& item) {
    if (!nameText) {
        return;
    }
    const std::string& key = item.DataName();
    // A missing translation leaves the name blank rather than showing the raw key. The text has to
    // be set before MakeRoomForName, which measures it.
    nameText->SetText(Localization::KeyExist(key) ? Localization::Get(key) : std::string());
    MakeRoomForName();
}

// A name too long for the lines under the picture takes a little more of the card from the picture, rather
// than shrink below the size of the names on the cards beside it.
void ItemUnlockDisplay::MakeRoomForName() {
    engine::Rect& name = nameText->GetRect();
    // Taken once, before the first change. Later names are measured from this layout, so the extra
    // room never adds up when a cell is reused.
    if (!authoredLayout) {
        authoredLayout = {name.Height(), engine::Rect::Of(icon->GetNode()).Margin(),
                          engine::Rect::Of(*dressDisplayParent).Margin()};
    }
    // With an authored height of 40, a name that needs 55 gives 15: the text grows to 55 and the
    // picture's lower margin rises by 15. A name that needs 30 gives 0, which restores the
    // authored layout.
    const float more = std::max(0.0f, nameText->PreferredLength(1) - authoredLayout->nameHeight);
    name.SetHeight(authoredLayout->nameHeight + more);
    // Both the icon and the dress holder are adjusted, whichever is visible, so the cell can
    // switch between them.
    for (const auto& [node, margin] :
         {std::pair<Node*, engine::Insets>{&icon->GetNode(), authoredLayout->iconMargin},
          {dressDisplayParent.Get(), authoredLayout->dressMargin}}) {
        engine::Insets raised = margin;
        raised.low.y += more;
        engine::Rect::Of(*node).SetMargin(raised);
    }
}

void ItemUnlockDisplay::ShowPicture(Ref<engine::Picture> picture) {
    // The name and the quantity are left alone here; they change through ShowName, SetQuantity and
    // SetStaticValue.
    myDecoData = nullptr;
    myDressData = nullptr;
    dressDisplayParent->SetActive(false);
    icon->SetActive(static_cast<bool>(picture));
    icon->SetPicture(picture);
}

} // namespace trovelle
