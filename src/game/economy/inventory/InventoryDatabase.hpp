#pragma once

#include "game/economy/inventory/InventoryData.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

/// Finds inventories and their items. An item joins by being an asset anywhere under "Items/", which also
/// declares its saved record. A look-up that finds nothing gives an empty reference.
class InventoryDatabase {
public:
    static constexpr std::string_view itemsFolder = "Items";

    static std::vector<Ref<InventoryData>> GetAllInventories();
    static Ref<InventoryData> GetInventory(InventoryType type);
    static Ref<InventoryData> GetInventoryByID(int id);
    static Ref<InventoryData> GetInventoryByName(std::string_view name);

    /// Inventory by inventory, and in each by rising id.
    static const std::vector<Ref<InventoryItemData>>& GetAllItems();
    static const std::vector<Ref<InventoryItemData>>& GetItemsOf(InventoryType type);
    static Ref<InventoryItemData> GetItemByID(int id);
    static Ref<InventoryItemData> GetItemByUniqueID(const engine::Guid& guid);
    static Ref<InventoryItemData> GetItemByUniqueID(std::string_view guidText);
    static std::vector<Ref<InventoryItemData>> GetItemsByName(std::string_view name);
    static Ref<InventoryItemData> GetItemByName(std::string_view name);
};

} // namespace trovelle
