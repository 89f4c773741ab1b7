#pragma once

#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

/// The inventory item of a dress.
class DressingInventoryData : public InventoryItemData {
public:
    const std::string& Name() const { return name; }

private:
    std::string name;

    DESCRIBED(DressingInventoryData);
};

} // namespace trovelle
