/*
 * Decides whether a date falls within a rule's time windows, by testing each window in its own
 * unit and then combining the results by unit.
 */
#include "game/economy/trading/NTimeModifier.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

namespace {

// Counting as in a leap year gives a date the same number every year.
int DayOfLeapYear(engine::DateTime date) {
    // 1 March is day 61 here, even in years when it is really the 60th, and 29 February stays a
    // valid date.
    constexpr int leapYear = 2000;
    return engine::DateTime(leapYear, date.Month(), date.Day()).DayOfYear();
}

bool InCircularRange(int first, int last, int value) {
    // From 22 to 4, the hours 23 and 3 match but 12 does not.
    return first <= last ? first <= value && value <= last : first <= value || value <= last;
}

} // namespace

DESCRIBE(NewGenericTimeInfo) {
    type.Field("fromLapse", &NewGenericTimeInfo::fromLapse);
    type.Field("toLapse", &NewGenericTimeInfo::toLapse);
    type.Field("lapseType", &NewGenericTimeInfo::lapseType);
}

DESCRIBE(NTimeModifier) {
    type.Field("lapses", &NTimeModifier::lapses);
}

bool NewGenericTimeInfo::Evaluate(engine::DateTime date) const {
    switch (lapseType) {
        case Modifier::hour:
            return InCircularRange(fromLapse, toLapse, date.Hour());
        case Modifier::day:
            return InCircularRange(fromLapse, toLapse, static_cast<int>(date.DayOfWeek()));
        case Modifier::date:
            return InCircularRange(fromLapse, toLapse, DayOfLeapYear(date));
        case Modifier::year:
            // Years do not cycle, so a reversed range matches nothing.
            return fromLapse <= date.Year() && date.Year() <= toLapse;
        case Modifier::none:
            break;
    }
    return false;
}

bool NTimeModifier::Evaluate(engine::DateTime date) const {
    std::map<Modifier, bool> holds;
    for (const NewGenericTimeInfo& lapse : lapses) {
        // A unit's entry starts as false and turns true once one of its windows matches.
        holds[lapse.lapseType] |= lapse.Evaluate(date);
    }
    // Windows without a unit never match and would otherwise block the rule. With no windows left,
    // the rule holds at any time.
    holds.erase(Modifier::none);
    return std::ranges::all_of(holds, [](const auto& unit) { return unit.second; });
}

} // namespace trovelle
