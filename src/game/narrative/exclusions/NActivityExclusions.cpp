/*
 * Decides whether an activity is open to the player at the present time. A forced unlock overrides
 * everything; otherwise the date rule, the appear date, the time interval, the items and the save
 * variables must all agree. Appear dates are kept in NActivitiesAppearDates under the activity's
 * id, not in this object. So activityData has to be set before these checks run.
 */
#include "game/narrative/exclusions/NActivityExclusions.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/narrative/exclusions/NActivityExclusionsManager.hpp"
#include "game/narrative/state/NActivitiesAppearDates.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(NActivityExclusions) {
    type.Field("prioritizeWhenDateModifierIsInRange",
               &NActivityExclusions::prioritizeWhenDateModifierIsInRange);
    type.Field("dateModifierMode", &NActivityExclusions::dateModifierMode);
    type.Field("dateModifierPreset", &NActivityExclusions::dateModifierPreset);
    type.Field("dateModifier", &NActivityExclusions::dateModifier);
    type.Field("timeInterval", &NActivityExclusions::timeInterval);
    type.Field("availabilityMode", &NActivityExclusions::availabilityMode);
    type.Field("requiredSMVariables", &NActivityExclusions::requiredSMVariables);
    type.Field("optionalSMVariables", &NActivityExclusions::optionalSMVariables);
    type.Field("consumableItems", &NActivityExclusions::consumableItems);
    type.Field("excludedItems", &NActivityExclusions::excludedItems);
    type.Field("requiredItems", &NActivityExclusions::requiredItems);
}

bool NActivityExclusions::IsUnlocked() const {
    // This comes first so that a forced activity skips all other conditions, including the error
    // for an absent preset.
    if (IsUnlockedByForce()) {
        return true;
    }
    // The clock is read once, so the date rule, the appear range and the interval all judge the
    // same moment.
    const engine::DateTime now = NTimeManager::CurrentTime();
    const bool isAvailable = availabilityMode == AvailabilityMode::Always || AppearDateSet();
    // The appear range is tested in every availability mode; Always only removes the need for a
    // date to have been set.
    return DateRuleHolds(now) && isAvailable && AppearDateRange().Contains(now) &&
           timeInterval.TimeInRange(now) && IsUnlockedBasedOnItems() &&
           IsUnlockedBasedOnSaveManagerVariables();
}

bool NActivityExclusions::DateRuleHolds(engine::DateTime now) const {
    if (dateModifierMode == NDateModifierReferenceMode::Instance) {
        return dateModifier.TimeInRange(now);
    }
    // Preset mode without a preset keeps the activity locked and logs on each check, rather than
    // counting as no restriction.
    if (!dateModifierPreset) {
        Log::Error(
            "The activity {} has Date Modifier Mode set to Preset but there's no preset assigned. Please "
            "asign one or change the mode to Instance.",
            activityData->FullDataName());
        return false;
    }
    return dateModifierPreset->TimeInRange(now);
}

bool NActivityExclusions::IsUnlockedByForce() const {
    return std::ranges::count(NActivityExclusionsManager::ForcedToUnlockActivities(), activityData) > 0;
}

bool NActivityExclusions::IsUnlockedBasedOnItems() const {
    // Empty lists pass. Every required item must be met, while a single unlocked excluded item is
    // enough to lock the activity.
    return std::ranges::all_of(requiredItems, &NActivityRequiredInventoryItem::IsMet) &&
           std::ranges::none_of(excludedItems, &NActivityInventoryItem::IsUnlocked);
}

bool NActivityExclusions::IsUnlockedBasedOnSaveManagerVariables() const {
    return NActivitySMVariable::AllHold(requiredSMVariables, optionalSMVariables);
}

bool NActivityExclusions::HasItemsExclusions() const {
    // Consumable items count here although IsUnlocked doesn't look at them, so a true result
    // doesn't mean that items can lock the activity.
    return !consumableItems.empty() || !excludedItems.empty() || !requiredItems.empty();
}

bool NActivityExclusions::AppearDateSet() const {
    return NActivitiesAppearDates::IsDateSet(activityData->Id());
}

NDateRange NActivityExclusions::AppearDateRange() const {
    return NActivitiesAppearDates::GetDate(activityData->Id());
}

void NActivityExclusions::SetAppearDateRange(NDateRange range) const {
    // The method can be const because it writes to the shared store and changes no field here.
    NActivitiesAppearDates::AddDate(activityData->Id(), range);
}

} // namespace trovelle
