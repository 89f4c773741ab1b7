/*
 * Fills a cell with one of three views and reports what it holds when it is selected. The Show
 * methods switch the views through ShowOnly and load the chosen one; decorations and dresses are
 * also remembered for SelectItem's callbacks. SelectItemDisplay adds a selection shared through a
 * global event, in which each listening cell compares itself with the one raised.
 */
#include "game/tasks/selector/ItemDisplay.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/dressing/display/MirelDressDisplay.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"

namespace trovelle {

DESCRIBE(ItemDisplay, Component) {
    type.Field("decorationItemDisplay", &ItemDisplay::decorationItemDisplay).Required();
    type.Field("mirelDressDisplay", &ItemDisplay::mirelDressDisplay).Required();
    type.Field("inventoryIcon", &ItemDisplay::inventoryIcon).Required();
    type.Field("quantityText", &ItemDisplay::quantityText);
    type.Method("SelectItem", &ItemDisplay::SelectItem);
}

DESCRIBE(SelectItemDisplay, ItemDisplay) {
    type.Field("select", &SelectItemDisplay::select).Required();
}

// Compares addresses, so the view must be one of the three members; any other component would hide
// them all.
void ItemDisplay::ShowOnly(const Component& view) {
    for (Component* each :
         std::array<Component*, 3>{&*decorationItemDisplay, &*mirelDressDisplay, &*inventoryIcon}) {
        each->GetNode().SetActive(each == &view);
    }
}

void ItemDisplay::ShowDecoItem(Ref<DecorationItemData> item) {
    // Remembered before the material branch returns, so that a material shown as a plain picture
    // can still be selected.
    myDecoData = item;
    if (const auto material = item.As<MaterialDecorationItemData>()) {
        ShowImageItem(material->MaterialSprite());
        return;
    }
    ShowOnly(*decorationItemDisplay);
    decorationItemDisplay->LoadItemIcon(item);
}

void ItemDisplay::ShowDressingItem(Ref<DressData> dress) {
    myDressData = dress;
    ShowOnly(*mirelDressDisplay);
    mirelDressDisplay->ApplyDressing(dress);
}

void ItemDisplay::ShowGenericItem(const InventoryItemData& item) {
    ShowImageItem(item.Icon());
}

void ItemDisplay::ShowImageItem(Ref<engine::Picture> picture) {
    ShowOnly(*inventoryIcon);
    inventoryIcon->SetPicture(picture);
}

void ItemDisplay::SetQuantity(int quantity) {
    quantityText->SetText(std::to_string(quantity));
}

// A decoration and a dress are remembered separately, and showing one does not clear the other.
// ResetItems clears both when a cell changes its kind.
void ItemDisplay::SelectItem() {
    if (myDecoData) {
        onSelectDeco(myDecoData);
    }
    if (myDressData) {
        onSelectDress(myDressData);
    }
}

void ItemDisplay::ResetItems() {
    myDecoData = nullptr;
    myDressData = nullptr;
}

void SelectItemDisplay::Awake() {
    onSelectItem->Add(this, &SelectItemDisplay::SelectedItem);
}

void SelectItemDisplay::SelectItem() {
    ItemDisplay::SelectItem();
    onSelectItem->Raise(this);
}

void SelectItemDisplay::SelectedItem(Ref<SelectItemDisplay> cell) {
    // Tapping A selects A and unselects the rest; tapping A again unselects it, and tapping B
    // instead moves the selection to B. A null cell matches no cell, so all are unselected.
    selected = cell.Get() == this && !selected;
    select->SetActive(selected);
}

} // namespace trovelle
