/*
 * Counts an owned item's free pieces as the amount in the inventory minus those spawned in the
 * house, and logs an error when that falls below zero.
 */
#include "game/house/decorationcards/DecorationItem.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

DESCRIBE(DecorationItem, DecorationCard) {}

int DecorationItem::LeftToPlace(const DecorationItemData& item) {
    return item.InventoryItemData()->GetAmount() - DecorationManager::Instance()->SpawnedItemsOnHouse(item);
}

int DecorationItem::Left() const {
    const int left = LeftToPlace(*Data());
    if (left < 0) {
        const int owned = Data()->InventoryItemData()->GetAmount();
        // Subtracting `left` gives back the spawned count: 2 owned and -1 left means 3 spawned.
        Log::Error("Item {} is negative with {} on inventory and {} spawned on house", Data()->DataName(),
                   owned, owned - left);
    }
    return left;
}

} // namespace trovelle
