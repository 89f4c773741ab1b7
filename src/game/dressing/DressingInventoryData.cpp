/*
 * Adds the name to the fields that the record describes through InventoryItemData.
 */
#include "game/dressing/DressingInventoryData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(DressingInventoryData, InventoryItemData) {
    type.Field("name", &DressingInventoryData::name);
}

} // namespace trovelle
