#pragma once

#include "game/economy/store/FurnitureDraws.hpp"

namespace trovelle {

class InventoryData;
class SetInventoryData;

/// Draws house sets the way the furniture database draws furniture, favouring the sets of one room.
class SetsDatabaseManager : public Component {
public:
    using Products = FurnitureDraws::Products;

    /// Logs how many of each set the player owns.
    void ItemsUnlockedInStore() const;
    /// Avoids what was drawn before and adds to it; when too little is left, it starts over.
    Products GetPoolSetsInSet(int itemsNeeded, const NStoreObject& store, std::vector<int>& itemsUsed) const {
        return FurnitureDraws::DrawInSet(itemsNeeded, store, itemsUsed, Favour());
    }
    /// 5 for a product of the favoured room, and otherwise 1.
    std::vector<int> SetWeights(const Products& products) const {
        return FurnitureDraws::SetWeights(products, Favour());
    }
    /// -1 when no weight is positive.
    static int GetRandomWeightedIndex(const std::vector<int>& weights) {
        return FurnitureDraws::GetRandomWeightedIndex(weights);
    }
    /// The first of the house's rooms whose sets sell it; may be empty.
    Ref<RoomInventoryData> GetRoomByProduct(Ref<ProductObject> product) const {
        return FurnitureDraws::GetRoomByProduct(product, Rooms());
    }
    Ref<NStoreObject> SetsStore() const { return setsStore; }

private:
    std::vector<Ref<RoomInventoryData>> Rooms() const;
    FurnitureDraws::Favour Favour() const { return {lastRoom, Rooms()}; }

    std::vector<Ref<SetInventoryData>> setDatas;
    Ref<NStoreObject> setsStore;
    /// The room whose sets weigh more.
    Ref<RoomInventoryData> lastRoom;
    /// The inventory of the house's rooms.
    Ref<InventoryData> roomsData;

    DESCRIBED(SetsDatabaseManager);
};

} // namespace trovelle
