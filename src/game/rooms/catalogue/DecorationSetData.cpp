/*
 * Decides whether a themed set of decorations is available: the current time has to lie in its
 * date window, and its required and excluded items have to allow it. The window is the set's own
 * or a shared preset, according to dateModifierMode.
 */
#include "game/rooms/catalogue/DecorationSetData.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(DecorationSetData, DataAsset) {
    type.Field("id", &DecorationSetData::id).Required();
    type.Field("dataName", &DecorationSetData::dataName).Required();
    type.Field("items", &DecorationSetData::items);
    type.Field("excludedItems", &DecorationSetData::excludedItems);
    type.Field("requiredItems", &DecorationSetData::requiredItems);
    type.Field("dateModifierMode", &DecorationSetData::dateModifierMode);
    type.Field("dateModifierPreset", &DecorationSetData::dateModifierPreset);
    type.Field("dateModifier", &DecorationSetData::dateModifier);
}

std::string DecorationSetData::UniqueID() const {
    return engine::Guid::FromName(fmt::format("DecorationSet/{}", id)).ToString();
}

bool DecorationSetData::IsUnlocked() const {
    return IsInSeason() && IsUnlockedBasedOnItems();
}

// Leaves the date out, so it can be true for a set that IsUnlocked refuses out of season.
bool DecorationSetData::IsUnlockedBasedOnItems() const {
    return RequiredInventoryItem::Allow(requiredItems, excludedItems);
}

bool DecorationSetData::IsInSeason() const {
    if (dateModifierMode == DateModifierMode::Instance) {
        return dateModifier.TimeInRange(NTimeManager::CurrentTime());
    }
    // Reached only in Preset mode. Without a preset the set counts as out of season and so stays
    // locked, and the error is logged on every such call.
    if (!dateModifierPreset) {
        Log::Error(
            "The decoration set {} has Date Modifier Mode set to Preset but there's no preset "
            "assigned. Please asign one or change the mode to Instance.",
            dataName);
        return false;
    }
    return dateModifierPreset->TimeInRange(NTimeManager::CurrentTime());
}

} // namespace trovelle
