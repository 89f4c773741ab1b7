/*
 * Describes a decoration and gets its name, icon and first unlock date from its inventory item, so
 * that reference has to be set.
 */
#include "game/rooms/catalogue/DecorationItemData.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"

namespace trovelle {

DESCRIBE(DecorationItemData, DataAsset) {
    type.Field("id", &DecorationItemData::id).Required();
    type.Field("parentSet", &DecorationItemData::parentSet).Required();
    type.Field("inventoryItemData", &DecorationItemData::inventoryItemData).Required();
    type.Field("roomFilter", &DecorationItemData::roomFilter);
    type.Field("decorationTypeFilter", &DecorationItemData::decorationTypeFilter);
}

// Derived from the id alone, so one id gives the same text on every run; the prefix keeps item 5
// apart from set 5.
std::string DecorationItemData::UniqueID() const {
    return engine::Guid::FromName(fmt::format("DecorationItem/{}", id)).ToString();
}

const std::string& DecorationItemData::DataName() const {
    return inventoryItemData->DataName();
}

Ref<engine::Picture> DecorationItemData::Icon() const {
    return inventoryItemData->Icon();
}

engine::DateTime DecorationItemData::FirstUnlockDate() const {
    // A date text that does not parse gives the default date, not an error.
    return engine::DateTime::Parse(inventoryItemData->GetFirstUnlockDate()).value_or(engine::DateTime());
}

bool DecorationItemData::PassesFilters(RooomFilter room, DecorationTypeFilter types) const {
    // Both tests must pass, but one shared flag is enough for the types: Chair and Tables together
    // let a Tables piece through.
    return (room == RooomFilter::None || room == roomFilter) &&
           (types == DecorationTypeFilter::None || engine::HasAnyFlag(decorationTypeFilter, types));
}

} // namespace trovelle
