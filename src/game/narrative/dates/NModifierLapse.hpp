#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(NDateLapseFlags, Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16, Event = 32);
NAMED_ENUM(NModifierLapseMode, Multiple, Range);
NAMED_ENUM(WeekDay, Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday);

/// The whole numbers from the first to the last; none when the last is the lower.
std::vector<int> NumbersBetween(int first, int last);

/// One condition on a moment's place in the calendar.
class NModifierLapse {
public:
    virtual ~NModifierLapse() = default;

    virtual NDateLapseFlags Type() const = 0;
    virtual bool TimeInRange(engine::DateTime moment) const = 0;

protected:
    /// Both ends count, and a range whose end lies below its start wraps over the end of the cycle.
    static bool CheckIfIsInRange(int from, int to, int total, int testedValue);
};

/// A lapse that is a list of chosen values, or the range from its first value to its second.
class NListLapse : public NModifierLapse {
public:
    /// Every value in rising order, months and week days counted from 1. A range that wraps gives none.
    std::vector<int> GetFullLapse() const;
    // Both are 0 when there are no values.
    int FirstValue() const;
    int LastValue() const;

    NModifierLapseMode mode = NModifierLapseMode::Multiple;
    std::vector<int> lapse;

protected:
    /// Months and week days are numbered differently in a list and in a range.
    bool Holds(int valueInList, int valueInRange, int total) const;

private:
    DESCRIBED(NListLapse);
};

/// A list counts January as 0, a range as 1.
class NMonthLapse : public NListLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
    bool TimeInRange(engine::DateTime moment) const override;

    DESCRIBED(NMonthLapse);
};

/// Days of the month, from 1.
class NMonthDayLapse : public NListLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
    bool TimeInRange(engine::DateTime moment) const override;

    DESCRIBED(NMonthDayLapse);
};

/// A list counts Monday as 0, a range counts Sunday as 0.
class NWeekDayLapse : public NListLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
    bool TimeInRange(engine::DateTime moment) const override;

    DESCRIBED(NWeekDayLapse);
};

/// Hours of the day, from 0.
class NHourLapse : public NListLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
    bool TimeInRange(engine::DateTime moment) const override;

    DESCRIBED(NHourLapse);
};

/// The same span of days in every year; it may run over the year's end.
class NDateLapse : public NModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
    bool TimeInRange(engine::DateTime moment) const override;

    std::vector<int> GetFullMonthLapse() const;
    std::vector<int> GetFullDayLapse(int month, int daysInMonth) const;

    engine::DateTime fromDate;
    engine::DateTime toDate;

    DESCRIBED(NDateLapse);
};

/// Some days off and then some days on, over and over since the calendar's first day.
class NDaysEventLapse : public NModifierLapse {
public:
    NDateLapseFlags Type() const override { return NDateLapseFlags::Event; }
    bool TimeInRange(engine::DateTime moment) const override;

    int waitDays = 1;
    int showDays = 1;

    DESCRIBED(NDaysEventLapse);
};

} // namespace trovelle
