#pragma once

#include <map>

#include "game/Common.hpp"

namespace trovelle {

/// Counts how many copies of each decoration stand in the saved layouts of all rooms, in every zone.
///
/// Only the writing of a layout changes it, so the two agree however the game ends. What the player has left
/// to place also depends on unsaved edits: ask DecorationManager::SpawnedItemsOnHouse.
class FurnitureInUseDataBase {
public:
    static FurnitureInUseDataBase Load();
    void Save() const;

    void AddFurniture(int id, int amount);
    /// An entry goes when its count reaches 0.
    void RemoveFurniture(int id, int amount);
    int GetUsedAmount(int id) const;

private:
    std::map<int, int> furnitureInUse;
};

} // namespace trovelle
