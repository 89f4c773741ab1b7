#pragma once

#include "engine/base/Guid.hpp"
#include "game/Common.hpp"
#include "game/economy/inventory/InventoryType.hpp"

namespace trovelle {

class InventoryItemData;

/// A group of things that the player can own, such as one set of furniture or all hats.
class InventoryData : public DataAsset {
public:
    int ID() const { return static_cast<int>(inventoryType); }
    InventoryType Type() const { return inventoryType; }
    std::string DataName() const { return engine::EnumName(inventoryType); }
    engine::Guid UniqueGUID() const { return engine::Guid::FromName("Inventory/" + DataName()); }
    /// The items that name it as their parent, by rising id.
    const std::vector<Ref<InventoryItemData>>& Items() const;

private:
    InventoryType inventoryType = InventoryType::None;

    DESCRIBED(InventoryData);
};

} // namespace trovelle
