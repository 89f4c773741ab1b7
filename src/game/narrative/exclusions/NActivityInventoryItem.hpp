#pragma once

#include "game/Common.hpp"
#include "game/economy/inventory/RequiredInventoryItem.hpp"

namespace trovelle {

/// An item that a rule speaks of.
struct NActivityInventoryItem {
    bool IsUnlocked() const;

    Ref<InventoryItemData> itemData;

    DESCRIBED(NActivityInventoryItem);
};

/// An item that the player must have unlocked, or own a certain amount of.
struct NActivityRequiredInventoryItem : NActivityInventoryItem {
    using Mode = RequiredInventoryItem::Mode;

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
