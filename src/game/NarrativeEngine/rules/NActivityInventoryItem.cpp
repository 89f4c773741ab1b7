/*
 * Describes the item rules to the engine and checks a required item against what the player has.
 * Both checks read itemData without testing it, so it must be set before they are called.
 */
#include "game/NarrativeEngine/rules/NActivityInventoryItem.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

DESCRIBE(NActivityInventoryItem) {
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
    // Default ignores the quantity. The comparisons are strict: with a quantity of 1, GreaterThan
    // needs at least 2, and SmallerThan holds only below 1.
    switch (mode) {
        case Mode::Default:
            return IsUnlocked();
        case Mode::Equals:
            return itemData->GetAmount() == quantity;
        case Mode::GreaterThan:
            return itemData->GetAmount() > quantity;
        case Mode::SmallerThan:
            return itemData->GetAmount() < quantity;
    }
    return true;
}

} // namespace trovelle
