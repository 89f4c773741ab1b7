/*
 * Fills a cell with an item's name, picture and amount. The amount is passed in by the caller and
 * neither read from the item nor followed afterwards, so a change shows only after another
 * SetData.
 */
#include "game/economy/inventoryscreens/InventoryItemUI.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(InventoryItemUI, Component) {
    type.Field("titleName", &InventoryItemUI::titleName).Required();
    type.Field("counter", &InventoryItemUI::counter).Required();
    type.Field("iconImage", &InventoryItemUI::iconImage).Required();
    type.Field("decorationItemDisplay", &InventoryItemUI::decorationItemDisplay);
}

DESCRIBE(InventoryConsumableItemUI, Component) {
    type.Field("titleName", &InventoryConsumableItemUI::titleName).Required();
    type.Field("counter", &InventoryConsumableItemUI::counter).Required();
    type.Field("iconImage", &InventoryConsumableItemUI::iconImage).Required();
}

void InventoryItemUI::SetData(Ref<InventoryItemData> data, int value) {
    itemInventoryData = data;
    counter->SetText(std::to_string(value));
    const std::string& name = data->DataName();
    // The data name serves as the text's key, and is itself shown when there is no such text.
    titleName->SetText(Localization::KeyExist(name) ? Localization::Get(name) : name);

    // The decoration display is used only if the cell has one and the item is a decoration;
    // otherwise the plain icon is. Both are switched on every call, so a cell can be given an item
    // of the other kind.
    const bool isDecoration = decorationItemDisplay && data.As<DecorationInventoryData>();
    if (decorationItemDisplay) {
        decorationItemDisplay->SetActive(isDecoration);
    }
    iconImage->SetActive(!isDecoration);
    if (isDecoration) {
        decorationItemDisplay->LoadItemIcon(DecorationItemsDatabase::GetItemByInventoryID(data->ID()));
    } else {
        iconImage->SetPicture(data->Icon());
    }
}

void InventoryConsumableItemUI::SetData(Ref<ConsumableInventoryData> data, int value) {
    consumableInventoryData = data;
    counter->SetText(std::to_string(value));
    iconImage->SetPicture(data->Icon());
    // Shown as it stands, with no look-up of a localized text.
    titleName->SetText(data->Name());
}

} // namespace trovelle
