#pragma once

#include "engine/base/Guid.hpp"
#include "game/Common.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {

class InventoryItemData;

/// What a price is paid in: a numeric saved variable, or else the amount of an inventory item.
struct NCurrency {
    VariableKey variable;
    Ref<InventoryItemData> item;

    bool isVariable() const { return !variable.IsEmpty(); }
    /// That of the variable or the item; empty when there is neither.
    engine::Guid GetGuid() const;
    std::string GetName() const;
    std::string GetFullName() const;

    double GetValue() const;
    /// An item or a whole-number variable takes only the whole part.
    void SetValue(double value) const;
    void AddValue(double change) const;

    bool operator==(const NCurrency&) const = default;

    DESCRIBED(NCurrency);
};

} // namespace trovelle
