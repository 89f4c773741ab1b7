/*
 * Tests a moment against single calendar conditions and lists the values that a condition allows.
 * List lapses share Holds for the test and GetFullLapse for the listing, and each subclass
 * supplies its own numbering and cycle length. Ranges are tested on an unwrapped cycle, so they
 * may run over its end.
 */
#include "game/narrative/dates/NModifierLapse.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

using engine::DateTime;

DESCRIBE(NListLapse) {
    type.Field("mode", &NListLapse::mode);
    type.Field("lapse", &NListLapse::lapse);
}

DESCRIBE(NMonthLapse, NListLapse) {}
DESCRIBE(NMonthDayLapse, NListLapse) {}
DESCRIBE(NWeekDayLapse, NListLapse) {}
DESCRIBE(NHourLapse, NListLapse) {}

DESCRIBE(NDateLapse) {
    type.Field("fromDate", &NDateLapse::fromDate).Required();
    type.Field("toDate", &NDateLapse::toDate).Required();
}

DESCRIBE(NDaysEventLapse) {
    type.Field("waitDays", &NDaysEventLapse::waitDays);
    type.Field("showDays", &NDaysEventLapse::showDays);
}

std::vector<int> NumbersBetween(int first, int last) {
    // The max keeps a negative count from turning into a huge vector size.
    std::vector<int> numbers(std::max(last - first + 1, 0));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

bool NModifierLapse::CheckIfIsInRange(int from, int to, int total, int testedValue) {
    // Values below from are moved one cycle on. For hours 22 to 3, the end becomes 27 and 1
    // becomes 25, which is inside; 21 becomes 45, which is outside.
    const auto unwrapped = [=](int value) { return value < from ? value + total : value; };
    return from <= unwrapped(testedValue) && unwrapped(testedValue) <= unwrapped(to);
}

bool NListLapse::Holds(int valueInList, int valueInRange, int total) const {
    if (mode == NModifierLapseMode::Multiple) {
        return std::ranges::count(lapse, valueInList) > 0;
    }
    // Only the first two values of a range are read.
    if (lapse.size() < 2) {
        throw std::invalid_argument("a range lapse needs two values");
    }
    return CheckIfIsInRange(lapse[0], lapse[1], total, valueInRange);
}

std::vector<int> NListLapse::GetFullLapse() const {
    if (mode == NModifierLapseMode::Range) {
        // A range with fewer than two values throws std::out_of_range here.
        return NumbersBetween(lapse.at(0), lapse.at(1));
    }
    std::vector<int> values = lapse;
    std::ranges::sort(values);
    // Lists of months and week days count from 0, so {11, 0} comes out as 1, 12. Ranges already
    // use the other numbering and are not shifted.
    if (Type() == NDateLapseFlags::Month || Type() == NDateLapseFlags::WeekDay) {
        std::ranges::for_each(values, [](int& index) { ++index; });
    }
    return values;
}

int NListLapse::FirstValue() const {
    const auto values = GetFullLapse();
    return values.empty() ? 0 : values.front();
}

int NListLapse::LastValue() const {
    const auto values = GetFullLapse();
    return values.empty() ? 0 : values.back();
}

bool NMonthLapse::TimeInRange(DateTime moment) const {
    return Holds(moment.Month() - 1, moment.Month(), 12);
}

bool NMonthDayLapse::TimeInRange(DateTime moment) const {
    return Holds(moment.Day(), moment.Day(), 31);
}

bool NWeekDayLapse::TimeInRange(DateTime moment) const {
    const int fromSunday = static_cast<int>(moment.DayOfWeek());
    // Wednesday is 3 in a range and 2 in a list; Sunday is 0 and 6.
    return Holds((fromSunday + 6) % 7, fromSunday, 7);
}

bool NHourLapse::TimeInRange(DateTime moment) const {
    return Holds(moment.Hour(), moment.Hour(), 24);
}

bool NDateLapse::TimeInRange(DateTime moment) const {
    return CheckIfIsInRange(fromDate.DayOfYear(), toDate.DayOfYear(), 365, moment.DayOfYear());
}

std::vector<int> NDateLapse::GetFullMonthLapse() const {
    return NumbersBetween(fromDate.Month(), toDate.Month());
}

std::vector<int> NDateLapse::GetFullDayLapse(int month, int daysInMonth) const {
    // A span from 20 March to 10 April gives 20 to 31 for March and 1 to 10 for April.
    const int first = month == fromDate.Month() ? fromDate.Day() : 1;
    const int last = month == toDate.Month() ? std::min(toDate.Day(), daysInMonth) : daysInMonth;
    return NumbersBetween(first, last);
}

bool NDaysEventLapse::TimeInRange(DateTime moment) const {
    const int day = (moment - DateTime::MinValue()).Days();
    const int cycle = waitDays + showDays;
    // Waiting 2 days and showing 3 makes a cycle of 5, with remainders 0 and 1 off and 2 to 4 on.
    // The zero test avoids dividing by zero; with both counts 0 every day holds.
    return (cycle == 0 ? day : day % cycle) >= waitDays;
}

} // namespace trovelle
