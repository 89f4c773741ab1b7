#pragma once

#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

class NStoreObject;

/// The inventory side of a decoration.
class DecorationInventoryData : public InventoryItemData {
public:
    const std::string& Name() const { return DataName(); }

    DESCRIBED(DecorationInventoryData);
};

/// A pack that opens furniture stores when it is received.
class DecoPackInventoryData : public InventoryItemData {
public:
    const std::string& Name() const { return DataName(); }
    const std::vector<Ref<NStoreObject>>& FurnitureSetToUnlock() const { return furnitureSetToUnlock; }

private:
    std::vector<Ref<NStoreObject>> furnitureSetToUnlock;

    DESCRIBED(DecoPackInventoryData);
};

/// An object to find in the world.
class KeyItemInventoryData : public InventoryItemData {
public:
    const std::string& IdleAnim() const { return idleAnim; }
    const std::string& CollectAnim() const { return collectAnim; }
    const std::string& SFX_Collect() const { return sfx_Collect; }
    const std::string& VFX_Collect() const { return vfx_Collect; }

private:
    std::string idleAnim;
    std::string collectAnim;
    std::string sfx_Collect;
    std::string vfx_Collect;

    DESCRIBED(KeyItemInventoryData);
};

/// A part of the player's house that asks for a level and brings furniture with it.
class HouseInventoryData : public InventoryItemData {
public:
    /// The key of the text that names it.
    const std::string& KeyName() const { return keyName; }
    /// The player level that it asks for.
    int FameRequired() const { return playerLevelRequired; }
    const std::vector<Ref<NStoreObject>>& FurnitureSetToUnlock() const { return furnitureSetToUnlock; }
    const std::vector<Ref<InventoryItemData>>& UnloackeablesInv() const { return unloackeablesInv; }
    Ref<InventoryItemData> RepresentativeDecoItem() const { return representativeDecoItem; }

private:
    std::string keyName;
    int playerLevelRequired = 0;
    std::vector<Ref<NStoreObject>> furnitureSetToUnlock;
    std::vector<Ref<InventoryItemData>> unloackeablesInv;
    Ref<InventoryItemData> representativeDecoItem;

    DESCRIBED(HouseInventoryData);
};

/// A room by which the house grows.
class RoomInventoryData : public HouseInventoryData {
    DESCRIBED(RoomInventoryData);
};

/// Another version of the player's room.
class SetInventoryData : public HouseInventoryData {
public:
    Ref<InventoryItemData> Key() const { return key; }
    /// The room seen from inside, for the store's preview.
    Ref<engine::Picture> OpenIcon() const { return openIcon; }

private:
    Ref<InventoryItemData> key;
    Ref<engine::Picture> openIcon;

    DESCRIBED(SetInventoryData);
};

} // namespace trovelle
