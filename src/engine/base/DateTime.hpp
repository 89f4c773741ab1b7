#pragma once

#include "engine/base/TimeSpan.hpp"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment of the years 1 to 9999, in ticks of 100 ns. Arithmetic stops at the ends of that range, and
/// comparisons ignore the kind. The current time comes from `Clock`.
class DateTime {
public:
    /// The minimum date: 1 January of year 1.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date that does not exist; `FromParts` does not.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    /// Reads year-first or month/day/year dates, with an optional time, AM or PM, and zone. A text that
    /// ends in "Z" gives UTC; one with an offset gives local time.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }
    /// The midnight that begins this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddTicks(std::int64_t count) const { return FromTicks(ticks + count, kind); }
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(12 * count); }

    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// "yyyy-MM-dd HH:mm:ss.fffffff" without a pattern. "o" is the round-trip form, "s" the sortable one,
    /// "d" the date and "T" the time; other patterns are made of y M d H h m s f t z K.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// How far local time is ahead of UTC.
namespace LocalZone {
TimeSpan OffsetAt(DateTime utc);
/// Replaces the system's zone with a fixed offset, so that runs repeat on any machine; none goes back.
void Fix(std::optional<TimeSpan> offset);
} // namespace LocalZone

} // namespace engine
