/*
 * Describes a dress collection and decides whether it is unlocked at the current time. IsUnlocked
 * combines the date window with the item conditions, and the window comes from the collection's
 * own modifier or from a shared preset, depending on the mode.
 */
#include "game/dressing/data/DressingSetData.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressProfileData.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(DressingSetData, DressRecord) {
    type.Field("inventoryData", &DressingSetData::inventoryData);
    type.Field("dressDatas", &DressingSetData::dressDatas);
    type.Field("parentProfileData", &DressingSetData::parentProfileData);
    type.Field("excludedItems", &DressingSetData::excludedItems);
    type.Field("requiredItems", &DressingSetData::requiredItems);
    type.Field("dateModifierMode", &DressingSetData::dateModifierMode);
    type.Field("dateModifierPreset", &DressingSetData::dateModifierPreset);
    type.Field("dateModifier", &DressingSetData::dateModifier);
}

bool DressingSetData::IsUnlocked() const {
    // The date is checked first, so out of season the item conditions are not evaluated.
    return IsInSeason() && IsUnlockedBasedOnItems();
}

bool DressingSetData::IsInSeason() const {
    if (dateModifierMode != DateModifierMode::Preset) {
        // Instance mode tests the collection's own window. A mode value that is neither Preset nor
        // Instance sets no date limit.
        return dateModifierMode != DateModifierMode::Instance ||
               dateModifier.TimeInRange(NTimeManager::CurrentTime());
    }
    // Without its preset the collection stays locked, and each check logs the error again.
    if (!dateModifierPreset) {
        Log::Error("The dress collection {} has no date preset", DataName());
        return false;
    }
    return dateModifierPreset->TimeInRange(NTimeManager::CurrentTime());
}

} // namespace trovelle
