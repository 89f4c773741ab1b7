/*
 * Keeps a shared catalogue of the decoration sets and their items, and answers look-ups by
 * searching its two lists. Since the first match wins, the order built here decides what a look-up
 * gives when several entries fit. A content rule reports items whose own name leads to another
 * item.
 */
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Search.hpp"
#include "engine/base/Text.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"

namespace trovelle {

namespace {

using engine::FirstOrEmpty;

/// Every set, and all their items in one list.
struct Catalogue {
    Catalogue() : sets(engine::Assets::LoadAll<DecorationSetData>("DecorationSets")) {
        // Has to come before the items are gathered, because their list follows the order of the
        // sets. Sets with equal ids stay in the order in which they were loaded.
        std::ranges::stable_sort(sets, {}, [](const auto& set) { return set->ID(); });
        for (const auto& set : sets) {
            // An item that no set lists cannot be found by any look-up, and one listed by two sets
            // is in here twice.
            items.insert(items.end(), set->Items().begin(), set->Items().end());
        }
    }

    std::vector<Ref<DecorationSetData>> sets;
    std::vector<Ref<DecorationItemData>> items;
};

Global<Catalogue> catalogue;

const engine::ValidationRule namesFindTheirItems("Decorations", [](engine::Problems& problems) {
    for (const auto& item : catalogue->items) {
        // The look-up takes partial names, so an earlier item called ArmChair would be given for
        // Chair, and Chair could not be reached by name. The result is never empty here, as an
        // item's full name matches itself.
        if (const auto found = DecorationItemsDatabase::GetItemByName(item->DataName()); found != item) {
            problems.Add("the name {} is part of {}", item->DataName(), found->DataName());
        }
    }
});

} // namespace

const std::vector<Ref<DecorationSetData>>& DecorationItemsDatabase::GetAllSets() {
    return catalogue->sets;
}

Ref<DecorationSetData> DecorationItemsDatabase::GetSetByID(int id) {
    return FirstOrEmpty(catalogue->sets, [id](const auto& set) { return set->ID() == id; });
}

Ref<DecorationSetData> DecorationItemsDatabase::GetSetByUniqueID(std::string_view uniqueID) {
    return FirstOrEmpty(catalogue->sets, [uniqueID](const auto& set) { return set->UniqueID() == uniqueID; });
}

Ref<DecorationSetData> DecorationItemsDatabase::GetSetByName(std::string_view name) {
    return FirstOrEmpty(catalogue->sets, [name](const auto& set) { return set->DataName() == name; });
}

const std::vector<Ref<DecorationItemData>>& DecorationItemsDatabase::GetAllItems() {
    return catalogue->items;
}

Ref<DecorationItemData> DecorationItemsDatabase::GetItemByID(int id) {
    return FirstOrEmpty(catalogue->items, [id](const auto& item) { return item->ID() == id; });
}

Ref<DecorationItemData> DecorationItemsDatabase::GetItemByInventoryID(int inventoryId) {
    return FirstOrEmpty(catalogue->items, [inventoryId](const auto& item) {
        return item->InventoryItemData()->ID() == inventoryId;
    });
}

// UniqueID is worked out anew for each item passed, which makes this dearer than GetItemByID.
Ref<DecorationItemData> DecorationItemsDatabase::GetItemByUniqueID(std::string_view uniqueID) {
    return FirstOrEmpty(catalogue->items,
                        [uniqueID](const auto& item) { return item->UniqueID() == uniqueID; });
}

Ref<DecorationItemData> DecorationItemsDatabase::GetItemByName(std::string_view name) {
    return FirstOrEmpty(catalogue->items,
                        [name](const auto& item) { return engine::Contains(item->DataName(), name); });
}

} // namespace trovelle
