/*
 * Holds a length as one signed 64-bit count of ticks, from which the parts and totals are computed
 * on demand. The From functions that take a double, and multiplication, go through Of, which
 * rounds and limits the result. FromTicks, the constructors, addition and subtraction work on the
 * ticks directly. Except for Parse and ToString, everything is constexpr, so lengths can be
 * compile-time constants.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, positive or negative, in ticks of 100 ns.
class TimeSpan {
public:
    // The units are 64-bit, so multiplying one by an int, as the constructor does, is not done in
    // int.
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The parts may go beyond their clock ranges: TimeSpan(0, 90, 0) equals TimeSpan(1, 30, 0).
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * ticksPerDay + hours * ticksPerHour + minutes * ticksPerMinute +
                seconds * ticksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, ticksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, ticksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, ticksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, ticksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, ticksPerDay); }
    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a bare number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    // Division goes towards zero and % keeps the sign, so the parts of a negative length are not
    // positive: minus 90 minutes has Hours() of -1 and Minutes() of -30. Code that writes the
    // parts should start from Duration().
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }
    // The totals give the whole length in one unit with its fraction: 90 minutes are 1.5 hours,
    // where Hours() gives 1.
    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / ticksPerMillisecond; }
    /// The length without its sign.
    constexpr TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f such as "mm\:ss".
    std::string ToString(std::string_view pattern = {}) const;

    // Compares the signed ticks, so a negative length is less than zero, however long it is.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    // The length's own ticks serve as the unit, so the product is rounded and limited as in Of: 3
    // ticks times 0.5 give 2.
    constexpr TimeSpan operator*(double factor) const { return Of(factor, ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    /// Longer than the calendar, and short enough that adding two cannot overflow.
    static constexpr std::int64_t longestTicks = 4'000'000'000'000'000'000;

    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        // The product is made in floating point and compared with the limit before the cast, since
        // casting a value that int64 cannot hold is undefined.
        const long double exact = static_cast<long double>(count) * static_cast<long double>(unit);
        if (exact > -longestTicks && exact < longestTicks) {
            // The cast cuts towards zero, so half a tick is added first in the direction of the
            // sign: 1.5 becomes 2 and -1.5 becomes -2.
            return FromTicks(static_cast<std::int64_t>(exact + (exact < 0 ? -0.5L : 0.5L)));
        }
        // Infinity ends at the limit on its side. NaN fails both comparisons and gives 0.
        return FromTicks(exact > 0 ? longestTicks : exact < 0 ? -longestTicks : 0);
    }

    std::int64_t ticks = 0;
};

} // namespace engine
