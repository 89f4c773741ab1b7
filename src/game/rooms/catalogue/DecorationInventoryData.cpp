/*
 * Ties the member names written in inventory records to the private fields that the getters read.
 * House data holds what rooms and sets have in common, and both are described with it as their
 * base, so a shared member is added in one place.
 */
#include "game/rooms/catalogue/DecorationInventoryData.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {

DESCRIBE(DecorationInventoryData, InventoryItemData) {}

DESCRIBE(DecoPackInventoryData, InventoryItemData) {
    type.Field("furnitureSetToUnlock", &DecoPackInventoryData::furnitureSetToUnlock);
}

DESCRIBE(KeyItemInventoryData, InventoryItemData) {
    type.Field("idleAnim", &KeyItemInventoryData::idleAnim);
    type.Field("collectAnim", &KeyItemInventoryData::collectAnim);
    type.Field("sfx_Collect", &KeyItemInventoryData::sfx_Collect).Names(engine::AssetKind::Sound);
    type.Field("vfx_Collect", &KeyItemInventoryData::vfx_Collect);
}

DESCRIBE(HouseInventoryData, InventoryItemData) {
    type.Field("keyName", &HouseInventoryData::keyName).Names(engine::AssetKind::Text);
    // The record's name starts with a capital, unlike the field, and the getter is called
    // FameRequired; a rename of the field must leave this text as the records have it.
    type.Field("PlayerLevelRequired", &HouseInventoryData::playerLevelRequired);
    type.Field("furnitureSetToUnlock", &HouseInventoryData::furnitureSetToUnlock);
    type.Field("unloackeablesInv", &HouseInventoryData::unloackeablesInv);
    type.Field("representativeDecoItem", &HouseInventoryData::representativeDecoItem);
}

DESCRIBE(RoomInventoryData, HouseInventoryData) {}

DESCRIBE(SetInventoryData, HouseInventoryData) {
    type.Field("key", &SetInventoryData::key);
    type.Field("openIcon", &SetInventoryData::openIcon);
}

} // namespace trovelle
