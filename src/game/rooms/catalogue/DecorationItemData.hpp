#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

class DecorationSetData;
class InventoryItemData;

/// Something that the player can put into a room: a placeable piece or a material.
class DecorationItemData : public DataAsset {
public:
    int ID() const { return id; }
    std::string UniqueID() const;
    /// Also the key of the text that names it.
    const std::string& DataName() const;
    Ref<engine::Picture> Icon() const;
    Ref<DecorationSetData> ParentSet() const { return parentSet; }
    /// Counts how many the player owns.
    Ref<trovelle::InventoryItemData> InventoryItemData() const { return inventoryItemData; }
    /// The minimum date for an item that was never owned.
    engine::DateTime FirstUnlockDate() const;

    RooomFilter RoomFilter() const { return roomFilter; }
    DecorationTypeFilter DecorationFilter() const { return decorationTypeFilter; }
    /// None, for either, lets everything through.
    bool PassesFilters(RooomFilter room, DecorationTypeFilter types) const;

private:
    int id = 0;
    Ref<DecorationSetData> parentSet;
    Ref<trovelle::InventoryItemData> inventoryItemData;
    RooomFilter roomFilter = RooomFilter::None;
    DecorationTypeFilter decorationTypeFilter = DecorationTypeFilter::None;

    DESCRIBED(DecorationItemData);
};

} // namespace trovelle
