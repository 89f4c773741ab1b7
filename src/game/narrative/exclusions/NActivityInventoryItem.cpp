/*
 * Describes the item rules for loading and answers them through the inventory's own types.
 */
#include "game/narrative/exclusions/NActivityInventoryItem.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

DESCRIBE(NActivityInventoryItem) {
    // Required because IsUnlocked dereferences it without a check.
    type.Field("itemData", &NActivityInventoryItem::itemData).Required();
}

DESCRIBE(NActivityRequiredInventoryItem, NActivityInventoryItem) {
    type.Field("mode", &NActivityRequiredInventoryItem::mode);
    type.Field("quantity", &NActivityRequiredInventoryItem::quantity);
}

DESCRIBE(NActivityConsumableInventoryItem, NActivityInventoryItem) {}

bool NActivityInventoryItem::IsUnlocked() const {
    return itemData->IsUnlocked();
}

bool NActivityRequiredInventoryItem::IsMet() const {
    // Delegates to a temporary RequiredInventoryItem, so what each mode means is decided there and
    // not repeated here.
    return RequiredInventoryItem{.itemData = itemData, .mode = mode, .quantity = quantity}.IsMet();
}

} // namespace trovelle
