#pragma once

#include "game/economy/store/FurnitureDraws.hpp"

namespace trovelle {

/// Draws house sets the way the furniture database draws furniture.
class SetsDatabaseManager : public Component {
public:
    /// Logs how many of each set the player owns.
    void ItemsUnlockedInStore() const;
    FurnitureDraws::Products GetPoolSetsInSet(int itemsNeeded, const NStoreObject& store,
                                              std::vector<int>& itemsUsed) const {
        return FurnitureDraws::DrawInSet(itemsNeeded, store, itemsUsed, lastRoom);
    }

private:
    Ref<NStoreObject> setsStore;
    Ref<RoomInventoryData> lastRoom;

    DESCRIBED(SetsDatabaseManager);
};

} // namespace trovelle
