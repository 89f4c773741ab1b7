#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class SetInventoryData;

/// One series of the gacha: a house set as its rare prize, and the furniture that fills the other capsules.
struct GachaSetInventory : DataAsset {
    void Validate(engine::Problems& problems) const override;

    int id = 0;
    Ref<engine::Picture> setImage;
    std::string setNameKey;
    /// Only a label: no series ever ends.
    int setTimerDays = 0;
    std::string setDescription;
    Ref<SetInventoryData> setData;
    /// Product ids of the furniture store.
    std::vector<int> itemsIds;
    /// The shards that a pull costs.
    int Cost = 0;

    DESCRIBED(GachaSetInventory);
};

} // namespace trovelle
