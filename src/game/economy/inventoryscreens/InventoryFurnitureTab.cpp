/*
 * Builds one cell for each owned decoration when the component wakes, then lets the drop-down show
 * or hide those same cells. The amounts are those of that moment: filtering neither reads them
 * again nor changes the total. The number of the chosen option is used directly as a Filter value,
 * which ties the list of option texts to the order of that enum.
 */
#include "game/economy/inventoryscreens/InventoryFurnitureTab.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventoryscreens/InventoryItemUI.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

using Filter = InventoryFurnitureTab::Filter;

// An item without a placeable piece in the catalogue counts as Materials. Placeable types other
// than carpet and wall fall to Furniture, and so would a newly added one.
Filter KindOf(const InventoryItemData& item) {
    const auto piece =
        DecorationItemsDatabase::GetItemByInventoryID(item.ID()).As<PlaceableDecorationItemData>();
    if (!piece) {
        return Filter::Materials;
    }
    switch (piece->PlaceableType()) {
        case PlaceableType::Carpet:
            return Filter::Carpets;
        case PlaceableType::Wall:
            return Filter::WallItems;
        default:
            return Filter::Furniture;
    }
}

} // namespace

DESCRIBE(InventoryFurnitureTab, Component) {
    type.Field("cellTemplate", &InventoryFurnitureTab::cellTemplate).Required();
    type.Field("furnitureContainer", &InventoryFurnitureTab::furnitureContainer).Required();
    type.Field("dropDownFilter", &InventoryFurnitureTab::dropDownFilter).Required();
    type.Field("furnitureFilterKeys", &InventoryFurnitureTab::furnitureFilterKeys)
        .Names(engine::AssetKind::Text);
    type.Field("totalText", &InventoryFurnitureTab::totalText).Required();
    type.Field("emptyNotice", &InventoryFurnitureTab::emptyNotice).Required();
}

void InventoryFurnitureTab::Awake() {
    LoadData();
    SetDropDown();
}

// Adds to cells and totalAmount without clearing them, so it counts on running once, from Awake.
void InventoryFurnitureTab::LoadData() {
    for (const auto& item : InventoryDatabase::GetAllItems()) {
        const int amount = item->GetAmount();
        // Membership goes by the data name of the parent inventory, so renaming an inventory can
        // move its items in or out of this tab.
        if (amount <= 0 || item->ParentInventory()->DataName().find("DecorationSet") == std::string::npos) {
            continue;
        }
        const auto cell = engine::Instantiate(cellTemplate, furnitureContainer);
        cell->GetNode().SetName("Owned_" + item->DataName());
        cell->SetData(item, amount);
        cells.push_back(cell);
        totalAmount += amount;
    }
    totalText->SetText(Localization::Get("Inventory_Total", totalAmount));
    emptyNotice->SetActive(cells.empty());
}

void InventoryFurnitureTab::SetDropDown() {
    std::vector<std::string> options;
    // The keys must stand in the order of Filter: the one at index 2 labels the option that shows
    // Carpets.
    for (const std::string& key : furnitureFilterKeys) {
        options.push_back(Localization::Get(key));
    }
    dropDownFilter->SetOptions(std::move(options));
    dropDownFilter->onValueChanged.Add(this, &InventoryFurnitureTab::OnFurnitureDropDownChanged);
}

void InventoryFurnitureTab::OnFurnitureDropDownChanged(int option) {
    const auto filter = static_cast<Filter>(option);
    for (const auto& cell : cells) {
        cell->SetActive(filter == Filter::All || KindOf(*cell->ItemInventoryData()) == filter);
    }
    // Asked after the loop, because it reads the active flags just set. With no cells at all it
    // also shows the notice.
    emptyNotice->SetActive(
        std::ranges::none_of(cells, [](auto cell) { return cell->GetNode().ActiveSelf(); }));
}

} // namespace trovelle
