/*
 * Derives one inventory asset for each InventoryType and lets it look up its items. Items keeps no
 * list of its own but asks InventoryDatabase at each call.
 */
#include "game/economy/inventory/InventoryData.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"

namespace trovelle {

namespace {

using engine::Json;

Json DeriveInventories() {
    Json inventories;
    for (const InventoryType type : engine::EnumValues<InventoryType>()) {
        // The enum name serves as key and as field value, and UniqueGUID is built from it too, so
        // renaming a type changes its GUID.
        const std::string name = engine::EnumName(type);
        inventories.Set(name, Json::Object({{"type", "InventoryData"}, {"inventoryType", name}}));
    }
    return inventories;
}

const engine::DerivedAssets inventories("Inventory", DeriveInventories);

} // namespace

DESCRIBE(InventoryData, DataAsset) {
    type.Field("inventoryType", &InventoryData::inventoryType).Required();
}

const std::vector<Ref<InventoryItemData>>& InventoryData::Items() const {
    return InventoryDatabase::GetItemsOf(inventoryType);
}

} // namespace trovelle
