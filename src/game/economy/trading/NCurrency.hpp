#pragma once

#include "engine/base/Guid.hpp"
#include "game/Common.hpp"

namespace trovelle {

class InventoryItemData;

/// What a price is paid in: a numeric saved variable, or else the amount of an inventory item.
struct NCurrency {
    /// "Collection:Name", or the variable's GUID.
    std::string variable;
    Ref<InventoryItemData> item;

    bool isVariable() const { return !variable.empty(); }
    /// That of the variable or the item; empty when there is neither.
    engine::Guid GetGuid() const;
    std::string GetName() const;
    std::string GetFullName() const;

    double GetValue() const;
    /// An item takes only the whole part.
    void SetValue(double value) const;
    void AddValue(double change) const;

    bool operator==(const NCurrency&) const = default;

    DESCRIBED(NCurrency);
};

} // namespace trovelle
