/*
 * Tests conditions on owned items against the amounts that InventoryItemData reports at the moment
 * of the call.
 */
#include "game/economy/inventory/RequiredInventoryItem.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

DESCRIBE(RequiredInventoryItem) {
    type.Field("itemData", &RequiredInventoryItem::itemData).Required();
    type.Field("mode", &RequiredInventoryItem::mode);
    type.Field("quantity", &RequiredInventoryItem::quantity);
}

// The amount compared already has the default value in place of 0, so an item with default 1 never
// meets Equals 0. With quantity 3 and 3 owned, Equals holds but GreaterThan does not.
bool RequiredInventoryItem::IsMet() const {
    switch (mode) {
        case Mode::Default:
            return itemData->IsUnlocked();
        case Mode::Equals:
            return itemData->GetAmount() == quantity;
        case Mode::GreaterThan:
            return itemData->GetAmount() > quantity;
        case Mode::SmallerThan:
            return itemData->GetAmount() < quantity;
    }
    return true;
}

bool RequiredInventoryItem::Allow(const std::vector<RequiredInventoryItem>& required,
                                  const std::vector<Ref<InventoryItemData>>& excluded) {
    // Two empty lists allow, as there is nothing to fail.
    return std::ranges::all_of(required, &RequiredInventoryItem::IsMet) &&
           std::ranges::none_of(excluded, [](const auto& item) { return item->IsUnlocked(); });
}

} // namespace trovelle
