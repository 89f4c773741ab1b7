/*
 * Offers the player's spare pieces and materials as cells and answers with the chosen inventory id
 * or with a close. FillFurnitureItems subscribes to the events and builds the cells. A tap reaches
 * SelectItem through the global event, which opens a bubble at the cell and keeps the choice in
 * itemDisplaySelected; GiveItem reads it from there. CancelSelect raises the same event without a
 * cell, which closes the bubble and unselects the cells together.
 */
#include "game/tasks/selector/ItemSelectorPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/tasks/selector/ItemDisplay.hpp"

namespace trovelle {

DESCRIBE(ItemSelectorPopup, ModalWithClosePopup) {
    type.Field("itemDisplay", &ItemSelectorPopup::itemDisplay).Required();
    type.Field("containerParent", &ItemSelectorPopup::containerParent).Required();
    type.Field("scroll", &ItemSelectorPopup::scroll).Required();
    type.Field("nothingToGive", &ItemSelectorPopup::nothingToGive).Required();
    type.Field("containerBubble", &ItemSelectorPopup::containerBubble).Required();
    type.Field("mainContainer", &ItemSelectorPopup::mainContainer).Required();
    type.Field("itemDisplaySelected", &ItemSelectorPopup::itemDisplaySelected).Required();
    type.Field("buttonCancel", &ItemSelectorPopup::buttonCancel).Required();
    type.Method("GiveItem", &ItemSelectorPopup::GiveItem);
    type.Method("CancelSelect", &ItemSelectorPopup::CancelSelect);
}

void ItemSelectorPopup::FillFurnitureItems() {
    SelectItemDisplay::onSelectItem->Add(this, &ItemSelectorPopup::SelectItem);
    // The exchange empties onClose before it runs, so leaving the stack reports a close at most
    // once.
    onLeftStack.Add(this, [this] { std::exchange(onClose, nullptr)(); });
    for (const auto piece : DecorationItemsDatabase::GetAllItemsOfType<PlaceableDecorationItemData>()) {
        if (const int owned = piece->InventoryItemData()->GetAmount(); owned > 0) {
            // Pieces standing in the house are not spare: 5 owned and 3 placed gives a cell with
            // 2, while 3 owned and 3 placed gives 0 and no cell.
            AddCell(piece, owned - DecorationManager::Instance()->SpawnedItemsOnHouse(*piece));
        }
    }
    for (const auto material : DecorationItemsDatabase::GetAllItemsOfType<MaterialDecorationItemData>()) {
        // The whole owned amount of a material is offered, with nothing subtracted for use in the
        // house.
        AddCell(material, material->InventoryItemData()->GetAmount());
    }
}

void ItemSelectorPopup::AddCell(Ref<DecorationItemData> item, int quantity) {
    if (quantity < 1) {
        return;
    }
    const auto cell = engine::Instantiate(itemDisplay, containerParent);
    cell->GetNode().SetName(item->DataName());
    cell->ShowDecoItem(item);
    cell->SetQuantity(quantity);
    nothingToGive->SetActive(false);
}

void ItemSelectorPopup::SelectItem(Ref<SelectItemDisplay> cell) {
    // Must be worked out before ResetItems clears the selected item. Tapping the item already in
    // the bubble, or raising no cell, gives false and closes the bubble; compared after the reset,
    // a second tap would open it again.
    const bool opens = cell && cell->MyDecoData() != itemDisplaySelected->MyDecoData();
    itemDisplaySelected->ResetItems();
    ShowBubble(opens);
    if (opens) {
        containerBubble->GetNode().SetPosition(cell->GetNode().Position());
        AdjusInsideCanvas();
        itemDisplaySelected->ShowDecoItem(cell->MyDecoData());
    }
}

// Scrolling is off while the bubble is open, since the bubble is placed once and would not follow
// its cell.
void ItemSelectorPopup::ShowBubble(bool show) {
    containerBubble->GetNode().SetActive(show);
    buttonCancel->SetActive(show);
    scroll->SetEnabled(!show);
}

void ItemSelectorPopup::AdjusInsideCanvas() {
    const engine::Bounds area = mainContainer->ScreenBounds();
    const engine::Bounds bubble = containerBubble->ScreenBounds();
    // The slack is how far the bubble's centre may lie from the area's. In an area 1000 wide
    // centred on 500, a bubble 200 wide has a slack of 400, so a centre at 950 moves back to 900.
    // A bubble larger than the area gets 0 and is centred, which also keeps the clamp's limits in
    // order.
    const Vec2 slack = glm::max((area.Size() - bubble.Size()) / 2.0f, Vec2(0));
    const Vec2 inside = glm::clamp(bubble.Center(), area.Center() - slack, area.Center() + slack);
    Node& node = containerBubble->GetNode();
    node.SetPosition(node.Position() + Vec3(inside - bubble.Center(), 0));
}

void ItemSelectorPopup::GiveItem() {
    if (const auto item = itemDisplaySelected->MyDecoData()) {
        // Dropped before OnAcceptButton, so that leaving the stack after a gift does not also
        // report a close.
        onClose = nullptr;
        std::exchange(onGiveItem, nullptr)(item->InventoryItemData()->ID());
        OnAcceptButton();
    }
}

void ItemSelectorPopup::CancelSelect() {
    SelectItemDisplay::onSelectItem->Raise(nullptr);
}

} // namespace trovelle
