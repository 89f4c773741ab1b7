#pragma once

#include "game/economy/inventory/RequiredInventoryItem.hpp"
#include "game/narrative/dates/NDateModifier.hpp"

namespace trovelle {

class DecorationItemData;
class NDateModifierPreset;

/// Decorations of one theme, and when they are available.
class DecorationSetData : public DataAsset {
public:
    /// Whether the set's own date window decides, or a shared one.
    NESTED_ENUM(DateModifierMode, Instance, Preset);

    int ID() const { return id; }
    std::string UniqueID() const;
    /// Also the key of its title.
    const std::string& DataName() const { return dataName; }
    const std::vector<Ref<DecorationItemData>>& Items() const { return items; }

    bool IsUnlocked() const;
    bool IsUnlockedBasedOnItems() const;

private:
    bool IsInSeason() const;

    int id = 0;
    std::string dataName;
    std::vector<Ref<DecorationItemData>> items;
    std::vector<Ref<InventoryItemData>> excludedItems;
    std::vector<RequiredInventoryItem> requiredItems;
    DateModifierMode dateModifierMode = DateModifierMode::Instance;
    Ref<NDateModifierPreset> dateModifierPreset;
    NDateModifier dateModifier;

    DESCRIBED(DecorationSetData);
};

} // namespace trovelle
