#pragma once

#include "game/dressing/data/DressData.hpp"
#include "game/economy/inventory/RequiredInventoryItem.hpp"
#include "game/narrative/dates/NDateModifier.hpp"

namespace trovelle {

class InventoryData;

/// A collection of dresses with its inventory. Not to be confused with a set dress, which is one outfit.
class DressingSetData : public DressHolder {
public:
    NESTED_ENUM(DateModifierMode, Instance, Preset);

    Ref<trovelle::InventoryData> InventoryData() const { return inventoryData; }
    Ref<DressProfileData> ParentProfileData() const { return parentProfileData; }
    const DressList& DressDatas() const { return dressDatas; }
    DressList GetAllDressDatas() const override { return dressDatas; }

    /// Whether its date window and its conditions on items hold now.
    virtual bool IsUnlocked() const;
    bool IsUnlockedBasedOnItems() const { return RequiredInventoryItem::Allow(requiredItems, excludedItems); }

private:
    bool IsInSeason() const;

    Ref<trovelle::InventoryData> inventoryData;
    DressList dressDatas;
    Ref<DressProfileData> parentProfileData;
    std::vector<Ref<InventoryItemData>> excludedItems;
    std::vector<RequiredInventoryItem> requiredItems;
    DateModifierMode dateModifierMode = DateModifierMode::Instance;
    Ref<NDateModifierPreset> dateModifierPreset;
    NDateModifier dateModifier;

    DESCRIBED(DressingSetData);
};

} // namespace trovelle
