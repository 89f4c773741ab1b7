/*
 * Searches the calendar for the dates at which a rule next applies, ends or starts. One path walks
 * months and then days forward from a given date; the other builds a window's first or last hour
 * in the present year from NTimeManager's clock. Each group is searched by itself, and the rule
 * then picks the earliest or latest result from an ordered set. Where flags compete, Month and
 * MonthDay win over Date in the walk, but Date wins in the window edges.
 */
#include "game/narrative/dates/NDateModifier.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

using engine::DateTime;

namespace {

using Flags = NDateLapseFlags;

/// A cycle's values from one of them on: 11, 12, 1, 2 and so on.
std::vector<int> CycleFrom(int current, int first, int last) {
    std::vector<int> values = NumbersBetween(first, last);
    // Current must lie between first and last, or the rotation point falls outside the vector.
    std::ranges::rotate(values, values.begin() + (current - first));
    return values;
}

std::vector<int> MonthsFrom(const NDateModifierGroup& group, int month) {
    std::vector<int> months = CycleFrom(month, 1, 12);
    if (group.Uses(Flags::Month) || group.Uses(Flags::Date)) {
        const auto allowed = group.Uses(Flags::Month) ? group.internalMonth.GetFullLapse()
                                                      : group.internalDate.GetFullMonthLapse();
        // Erasing keeps the rotated order: from November, with January and December allowed, the
        // result is 12, 1.
        std::erase_if(months, [&](int each) { return std::ranges::count(allowed, each) == 0; });
    }
    return months;
}

std::vector<int> DaysOf(const NDateModifierGroup& group, int year, int month) {
    const int length = DateTime::DaysInMonth(year, month);
    if (group.Uses(Flags::MonthDay)) {
        std::vector<int> days = group.internalMonthDay.GetFullLapse();
        // A chosen 31 is dropped in April, so only days that the month has are tried.
        std::erase_if(days, [length](int day) { return day < 1 || day > length; });
        return days;
    }
    return group.Uses(Flags::Date) ? group.internalDate.GetFullDayLapse(month, length)
                                   : NumbersBetween(1, length);
}

bool AllowsWeekDay(const NDateModifierGroup& group, DateTime day) {
    const int fromSunday = static_cast<int>(day.DayOfWeek());
    // DayOfWeek gives Sunday as 0 while WeekDay has it as 7; the other days share their numbers.
    const WeekDay weekDay = fromSunday == 0 ? WeekDay::Sunday : static_cast<WeekDay>(fromSunday);
    return !group.Uses(Flags::WeekDay) || std::ranges::count(group.GetWeekdays(), weekDay) > 0;
}

/// The start of the window's first or last hour in the present year.
DateTime EdgeOf(const NDateModifierGroup& group, int (NListLapse::*edge)() const, DateTime dateEdge,
                int hourWithoutLapse) {
    const DateTime now = NTimeManager::CurrentTime();
    int month = group.Uses(Flags::Month) ? (group.internalMonth.*edge)() : now.Month();
    int day = group.Uses(Flags::MonthDay) ? (group.internalMonthDay.*edge)() : now.Day();
    // Date replaces both month and day, whatever the Month and MonthDay lapses gave.
    if (group.Uses(Flags::Date)) {
        month = dateEdge.Month();
        day = dateEdge.Day();
    }
    // FirstValue and LastValue give 0 for an empty lapse, which must be caught before DaysInMonth
    // is asked about that month.
    if (month < 1 || month > 12) {
        throw std::invalid_argument("a month lapse that is empty or wraps has no first or last month");
    }
    // A last day of 31 becomes 30 in April, and an empty day lapse, which gives 0, becomes 1.
    day = engine::Clamp(day, 1, DateTime::DaysInMonth(now.Year(), month));
    return {now.Year(), month, day,
            group.Uses(Flags::Hour) ? (group.internalHour.*edge)() : hourWithoutLapse};
}

std::set<DateTime> DatesOf(const NDateModifier& rule, DateTime (NDateModifierGroup::*find)() const,
                           DateTime withoutGroups) {
    // The set sorts the dates, so callers take the earliest from begin and the latest from rbegin.
    // It is never empty, which makes dereferencing either one valid.
    std::set<DateTime> dates;
    for (const auto& group : rule.groups) {
        dates.insert((group.*find)());
    }
    return dates.empty() ? std::set{withoutGroups} : dates;
}

} // namespace

std::optional<DateTime> NDateModifierGroup::FindMostNearestDateTo(DateTime date) const {
    const auto hours = Uses(Flags::Hour) ? internalHour.GetFullLapse() : CycleFrom(date.Hour(), 0, 23);
    // The hour must be later than the date's own even though the day found may be a later one.
    // From 10 March 15:30 with no flags, the hour is 16 and the first midnight not yet past is 11
    // March, giving 11 March 16:00.
    const auto hour = std::ranges::find_if(hours, [&](int each) { return each > date.Hour(); });
    if (hour == hours.end()) {
        return std::nullopt;
    }
    const auto months = MonthsFrom(*this, date.Month());
    for (const int month : months) {
        // Months before the current one come after the turn of the year in the rotated list.
        int year = date.Year() + (month < date.Month() ? 1 : 0);
        const auto days = DaysOf(*this, year, month);
        // With a single allowed day already past this month, the only candidate is next year's: 5
        // March seen from 10 March.
        if (months.size() == 1 && days.size() == 1 && month == date.Month() && days.front() < date.Day()) {
            ++year;
        }
        for (const int day : days) {
            const auto midnight = DateTime::FromParts(year, month, day);
            if (midnight && *midnight >= date && AllowsWeekDay(*this, *midnight)) {
                return midnight->AddHours(*hour);
            }
        }
    }
    return std::nullopt;
}

DateTime NDateModifierGroup::FindLastUpcomingDate() const {
    const DateTime end =
        EdgeOf(*this, &NListLapse::LastValue, internalDate.toDate, 23) + engine::TimeSpan(0, 59, 59);
    // The window closes one second after its last second. One that ends on 31 March at 23:59:59
    // moves to next year from 1 April 00:00:00 on.
    return end.AddSeconds(1) <= NTimeManager::CurrentTime() ? end.AddYears(1) : end;
}

DateTime NDateModifierGroup::FindStartDate() const {
    return EdgeOf(*this, &NListLapse::FirstValue, internalDate.fromDate, 0);
}

std::vector<WeekDay> NDateModifierGroup::GetWeekdays() const {
    std::vector<WeekDay> days;
    // Without the WeekDay flag the result is empty, which here means no restriction; AllowsWeekDay
    // therefore tests the flag first.
    for (const int day : Uses(Flags::WeekDay) ? internalWeekDay.GetFullLapse() : std::vector<int>()) {
        days.push_back(day == 0 ? WeekDay::Sunday : static_cast<WeekDay>(day));
    }
    return days;
}

DateTime NDateModifier::TimeRemaining(DateTime moment) const {
    std::set<DateTime> found;
    for (const auto& group : groups) {
        const auto nearest = group.FindMostNearestDateTo(moment);
        Log::Info(" NearestDate {}", nearest.value_or(DateTime::MinValue()).ToString("d"));
        if (nearest) {
            found.insert(*nearest);
        }
    }
    // The result is a date, not a length of time.
    return found.empty() ? moment : *found.begin();
}

DateTime NDateModifier::FindNearestEndDate() const {
    return *DatesOf(*this, &NDateModifierGroup::FindLastUpcomingDate, NTimeManager::CurrentTime()).begin();
}

DateTime NDateModifier::FindLatestEndDate() const {
    return *DatesOf(*this, &NDateModifierGroup::FindLastUpcomingDate, NTimeManager::CurrentTime()).rbegin();
}

DateTime NDateModifier::GetStartDate() const {
    return *DatesOf(*this, &NDateModifierGroup::FindStartDate, DateTime::MinValue()).begin();
}

std::vector<WeekDay> NDateModifier::GetWeekdays() const {
    std::vector<WeekDay> days;
    for (const auto& group : groups) {
        for (const WeekDay day : group.GetWeekdays()) {
            // Days keep the order in which the groups first name them, without repeats.
            if (std::ranges::count(days, day) == 0) {
                days.push_back(day);
            }
        }
    }
    return days;
}

} // namespace trovelle
