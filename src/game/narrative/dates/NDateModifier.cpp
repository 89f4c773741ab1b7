/*
 * Decides whether a moment falls inside a calendar rule. The groups are alternatives, while the
 * flagged lapses within one group must hold together. A lapse that is filled in but not flagged
 * has no effect.
 */
#include "game/narrative/dates/NDateModifier.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(NDateModifierGroup) {
    type.Field("lapseFlags", &NDateModifierGroup::lapseFlags);
    type.Field("internalMonth", &NDateModifierGroup::internalMonth);
    type.Field("internalMonthDay", &NDateModifierGroup::internalMonthDay);
    type.Field("internalDate", &NDateModifierGroup::internalDate);
    type.Field("internalWeekDay", &NDateModifierGroup::internalWeekDay);
    type.Field("internalHour", &NDateModifierGroup::internalHour);
    type.Field("internalDaysEvent", &NDateModifierGroup::internalDaysEvent);
}

DESCRIBE(NDateModifier) {
    type.Field("groups", &NDateModifier::groups);
}

DESCRIBE(NDateModifierPreset, DataAsset) {
    type.Field("dateModifier", &NDateModifierPreset::dateModifier);
}

bool NDateModifierGroup::TimeInRange(engine::DateTime moment) const {
    const NModifierLapse* lapses[] = {&internalMonth,   &internalMonthDay, &internalDate,
                                      &internalWeekDay, &internalHour,     &internalDaysEvent};
    // With no flags set each lapse is skipped, so the group accepts every moment.
    return std::ranges::all_of(
        lapses, [&](const auto* lapse) { return !Uses(lapse->Type()) || lapse->TimeInRange(moment); });
}

bool NDateModifier::TimeInRange(engine::DateTime moment) const {
    // The empty test can't be dropped: the index is -1 for a rule without groups too, although
    // such a rule always holds.
    return groups.empty() || GetModifierGroupIndexInRange(moment) >= 0;
}

int NDateModifier::GetModifierGroupIndexInRange(engine::DateTime moment) const {
    // When groups overlap, the first in the list gives the index, so their order matters.
    const auto found =
        std::ranges::find_if(groups, [&](const auto& group) { return group.TimeInRange(moment); });
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

} // namespace trovelle
