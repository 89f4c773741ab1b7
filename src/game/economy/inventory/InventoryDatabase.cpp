/*
 * Item look-ups share one index that loads the item assets, sorts them and files each under its
 * inventory, id and GUID. Inventories have no index: they are loaded by an asset path made from
 * their name. The variables of the save are declared by a separate route that takes the ids from
 * the item documents and leaves the index alone. A validation rule walks the index to report ids
 * that two items share.
 */
#include "game/economy/inventory/InventoryDatabase.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "game/core/save/VariableRev.hpp"

namespace trovelle {

namespace {

using engine::Assets;
using ItemList = std::vector<Ref<InventoryItemData>>;

/// Every item, and the ways to reach one.
struct ItemIndex {
    ItemIndex() : all(Assets::LoadAll<InventoryItemData>(InventoryDatabase::itemsFolder)) {
        // Sorted before the maps are filled, so that their order follows it: (3, 1), (2, 7), (2,
        // 4) becomes (2, 4), (2, 7), (3, 1). Every item needs a parent inventory here, since it is
        // dereferenced.
        std::ranges::stable_sort(
            all, {}, [](const auto& item) { return std::pair(item->ParentInventory()->ID(), item->ID()); });
        for (const auto& item : all) {
            byInventory[item->ParentInventory()->Type()].push_back(item);
            // A second item with the same id is not entered: the first in sorted order stays, and
            // uniqueIds relies on that to name both.
            byId.emplace(item->ID(), item);
            byGuid.emplace(item->UniqueGUID(), item);
        }
    }

    ItemList all;
    std::map<InventoryType, ItemList> byInventory;
    std::unordered_map<int, Ref<InventoryItemData>> byId;
    std::unordered_map<engine::Guid, Ref<InventoryItemData>> byGuid;
};

Global<ItemIndex> items;

Ref<InventoryItemData> FindIn(const auto& index, const auto& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

// From the documents, since the save starts before the first scene and should not load every item.
std::vector<VariableRev> DeclareRecords() {
    std::vector<VariableRev> records;
    for (const std::string& path : Assets::List(InventoryDatabase::itemsFolder)) {
        // Must be the name under which the item's record is later read: id 7 gives
        // "InventoryItemStoredData_7".
        const std::string name =
            InventoryItemData::StoredDataSMVariableName(Assets::Document(path)["id"].AsInt());
        records.push_back(
            NewVariableInfo(std::string(InventoryItemData::SmVariableCollection), name, std::string("{}")));
    }
    return records;
}

const DerivedVariables records(VarOwner::InventoryManager, DeclareRecords);

const engine::ValidationRule uniqueIds("Inventory", [](engine::Problems& problems) {
    for (const auto& item : items->all) {
        if (const auto first = items->byId.at(item->ID()); first != item) {
            problems.Add("{} and {} share the id {}", first->Path(), item->Path(), item->ID());
        }
    }
});

} // namespace

std::vector<Ref<InventoryData>> InventoryDatabase::GetAllInventories() {
    return Assets::LoadAll<InventoryData>("Inventory");
}

Ref<InventoryData> InventoryDatabase::GetInventory(InventoryType type) {
    return GetInventoryByName(engine::EnumName(type));
}

Ref<InventoryData> InventoryDatabase::GetInventoryByID(int id) {
    return GetInventory(static_cast<InventoryType>(id));
}

Ref<InventoryData> InventoryDatabase::GetInventoryByName(std::string_view name) {
    return Assets::Load<InventoryData>(fmt::format("Inventory/{}", name));
}

const ItemList& InventoryDatabase::GetAllItems() {
    return items->all;
}

const ItemList& InventoryDatabase::GetItemsOf(InventoryType type) {
    // A type without items gets an empty list entered on the spot, so there is always a list to
    // refer to.
    return items->byInventory[type];
}

Ref<InventoryItemData> InventoryDatabase::GetItemByID(int id) {
    return FindIn(items->byId, id);
}

Ref<InventoryItemData> InventoryDatabase::GetItemByUniqueID(const engine::Guid& guid) {
    return FindIn(items->byGuid, guid);
}

Ref<InventoryItemData> InventoryDatabase::GetItemByUniqueID(std::string_view guidText) {
    const auto guid = engine::Guid::Parse(guidText);
    return guid ? GetItemByUniqueID(*guid) : nullptr;
}

// Keeps the order of GetAllItems, so GetItemByName picks the match from the inventory with the
// lowest id, then the lowest item id.
ItemList InventoryDatabase::GetItemsByName(std::string_view name) {
    ItemList named = items->all;
    std::erase_if(named, [name](const auto& item) { return item->DataName() != name; });
    return named;
}

Ref<InventoryItemData> InventoryDatabase::GetItemByName(std::string_view name) {
    const ItemList named = GetItemsByName(name);
    return named.empty() ? nullptr : named.front();
}

} // namespace trovelle
