/*
 * Holds the conditions on dates, time of day, items and saved variables that gate one activity,
 * together with the questions asked of them. NNarrativeActivityExclusions builds on it with rules
 * about other activities. NActivitiesFilter calls IsUnlocked to gather a scene's candidates, and
 * IsUnlockedBasedOnItems for forced ids when told to check items.
 */
#pragma once

#include "game/narrative/dates/NDateModifier.hpp"
#include "game/narrative/dates/NDateRange.hpp"
#include "game/narrative/exclusions/NActivityInventoryItem.hpp"
#include "game/narrative/exclusions/NActivitySMVariable.hpp"
#include "game/narrative/exclusions/NTimeInterval.hpp"

namespace trovelle {

class NActivityData;

NAMED_ENUM(AvailabilityMode, Always, WaitForAppearDateSet);

/// The rules on time, items and saved variables that say whether an activity may appear now.
struct NActivityExclusions {
    bool IsUnlocked() const;
    bool IsUnlockedByForce() const;
    bool IsUnlockedBasedOnItems() const;
    bool IsUnlockedBasedOnSaveManagerVariables() const;
    bool HasItemsExclusions() const;

    bool AppearDateSet() const;
    NDateRange AppearDateRange() const;
    // Can be const because no field here holds the range.
    void SetAppearDateRange(NDateRange range) const;

    /// The activity that these rules belong to; it sets this itself.
    Ref<NActivityData> activityData;
    // In NActivitiesFilter, a character activity with this set pushes out candidates that share a
    // character with it, unless they have it set too.
    bool prioritizeWhenDateModifierIsInRange = false;
    NDateModifierReferenceMode dateModifierMode = NDateModifierReferenceMode::Instance;
    Ref<NDateModifierPreset> dateModifierPreset;
    NDateModifier dateModifier;
    NTimeInterval timeInterval;
    AvailabilityMode availabilityMode = AvailabilityMode::Always;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    std::vector<NActivityConsumableInventoryItem> consumableItems;
    std::vector<NActivityInventoryItem> excludedItems;
    std::vector<NActivityRequiredInventoryItem> requiredItems;

private:
    bool DateRuleHolds(engine::DateTime now) const;

    DESCRIBED(NActivityExclusions);
};

} // namespace trovelle
