/*
 * Forwards date questions to a rule held in place or to a shared preset, and checks named switches
 * beside it. The mode alone decides which rule answers; the other may be filled in and is ignored.
 * The switches are not part of TimeInRange, so a caller has to ask CompareCondition separately.
 */
#include "game/narrative/dates/NDateModifierReference.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

using engine::DateTime;

DESCRIBE(NBooleanCondition) {
    type.Field("conditionName", &NBooleanCondition::conditionName);
    type.Field("active", &NBooleanCondition::active);
}

DESCRIBE(NDateConditionsGroup) {
    type.Field("conditionFlags", &NDateConditionsGroup::conditionFlags);
    type.Field("internalBoolean", &NDateConditionsGroup::internalBoolean);
}

DESCRIBE(NDateConditions) {
    type.Field("groups", &NDateConditions::groups);
}

DESCRIBE(NDateModifierReference) {
    type.Field("mode", &NDateModifierReference::mode);
    type.Field("modifierInstance", &NDateModifierReference::modifierInstance);
    type.Field("modifierPreset", &NDateModifierReference::modifierPreset);
    type.Field("conditions", &NDateModifierReference::conditions);
}

bool NDateConditionsGroup::CompareValue(std::string_view configName, bool value) const {
    // With the Boolean flag on, name and value must both match: a condition "rain" that is active
    // accepts ("rain", true) but refuses ("rain", false) and ("snow", true).
    return !engine::HasAnyFlag(conditionFlags, NDateConditionsFlags::Boolean) ||
           internalBoolean.CompareValue(configName, value);
}

bool NDateConditions::CompareValue(std::string_view configName, bool value) const {
    return groups.empty() || std::ranges::any_of(groups, [&](const auto& group) {
               return group.CompareValue(configName, value);
           });
}

std::vector<NBooleanCondition> NDateConditions::GetConditions() const {
    std::vector<NBooleanCondition> all;
    // Copies one condition per group, including those whose flag is off.
    std::ranges::transform(groups, std::back_inserter(all), &NDateConditionsGroup::internalBoolean);
    return all;
}

int NDateModifierReference::GetModifierGroupIndexInRange(DateTime moment) const {
    return modifierInstance.GetModifierGroupIndexInRange(moment);
}

void NDateModifierReference::SetModifierGroups(std::vector<NDateModifierGroup> groups) {
    if (UsesPreset()) {
        // This changes the preset itself, so every owner that shares it gets the new groups.
        modifierPreset->SetGroups(std::move(groups));
    } else {
        modifierInstance.groups = std::move(groups);
    }
}

DateTime NDateModifierReference::FindNearestEndDate() const {
    // The maximum loses to any earlier date when a caller picks the soonest end, as the minimum
    // below does when it picks the latest.
    return UsesPreset() ? DateTime::MaxValue() : modifierInstance.FindNearestEndDate();
}

DateTime NDateModifierReference::FindLatestEndDate() const {
    return UsesPreset() ? DateTime::MinValue() : modifierInstance.FindLatestEndDate();
}

DateTime NDateModifierReference::FindStartDate() const {
    return UsesPreset() ? DateTime::MinValue() : modifierInstance.GetStartDate();
}

} // namespace trovelle
