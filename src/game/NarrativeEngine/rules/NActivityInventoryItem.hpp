#pragma once

#include "game/Common.hpp"

namespace trovelle {

class InventoryItemData;

/// An item that a rule speaks of.
struct NActivityInventoryItem {
    bool IsUnlocked() const;

    Ref<InventoryItemData> itemData;

    DESCRIBED(NActivityInventoryItem);
};

/// An item that the player must have unlocked, or own a certain amount of.
struct NActivityRequiredInventoryItem : NActivityInventoryItem {
    NESTED_ENUM(Mode, Default, Equals, GreaterThan, SmallerThan);

    bool IsMet() const;

    Mode mode = Mode::Default;
    int quantity = 1;

    DESCRIBED(NActivityRequiredInventoryItem);
};

/// An item of which an activity uses up one unit when it appears.
struct NActivityConsumableInventoryItem : NActivityInventoryItem {
    DESCRIBED(NActivityConsumableInventoryItem);
};

} // namespace trovelle
