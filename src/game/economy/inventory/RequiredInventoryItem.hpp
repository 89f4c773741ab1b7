#pragma once

#include "game/Common.hpp"

namespace trovelle {

class InventoryItemData;

/// A condition on how many of an item the player owns.
struct RequiredInventoryItem {
    NESTED_ENUM(Mode, Default, Equals, GreaterThan, SmallerThan);

    Ref<InventoryItemData> itemData;
    /// Default asks only that the item be unlocked.
    Mode mode = Mode::Default;
    int quantity = 1;

    bool IsMet() const;

    /// Whether every requirement is met and none of the excluded items is unlocked.
    static bool Allow(const std::vector<RequiredInventoryItem>& required,
                      const std::vector<Ref<InventoryItemData>>& excluded);

    DESCRIBED(RequiredInventoryItem);
};

} // namespace trovelle
