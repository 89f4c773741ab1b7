#pragma once

#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/trading/GenericObject.hpp"

namespace trovelle {

/// An inventory item on sale. Its catalogue index is the item's id.
class ProductObject : public GenericObject {
public:
    int index() const override { return inventoryId(); }
    /// The item's name, which is also the key of the text that the player reads.
    const std::string& name() const override { return item->DataName(); }
    Ref<engine::Picture> sprite() const { return item->Icon(); }
    int inventoryId() const { return item->ID(); }
    Ref<InventoryData> inventoryType() const { return item->ParentInventory(); }
    Ref<InventoryItemData> GetInventoryItem() const { return item; }
    /// Whether it may be offered again once it is owned.
    bool IsRenewable() const { return isRenewable; }

    /// What one unit fetches, in each of its currencies.
    const std::vector<double>& GetSalesPrices() const { return sellAmmounts; }
    /// False, and nothing changes, unless the player owns that many.
    bool SellItem(int amount) const;

private:
    Ref<InventoryItemData> item;
    std::vector<double> sellAmmounts;
    bool isRenewable = false;

    DESCRIBED(ProductObject);
};

} // namespace trovelle
