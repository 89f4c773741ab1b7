#include "engine/base/DateTime.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int lastYear = 9999;
constexpr std::int64_t daysBeforeUnixEpoch = 719'162;
constexpr std::int64_t lastTick = 3'652'059 * TimeSpan::ticksPerDay - 1;

std::optional<TimeSpan> fixedOffset;

std::chrono::year_month_day Calendar(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::ticksPerDay - daysBeforeUnixEpoch));
}

constexpr bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<DateTime> made = FromParts(year, month, day, hour, minute, second);
    if (!made) {
        throw std::out_of_range("There is no such date or time of day");
    }
    *this = made->WithKind(kind);
}

DateTime DateTime::MaxValue() {
    return FromTicks(lastTick);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(daysBeforeUnixEpoch * TimeSpan::ticksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
    moment.kind = kind;
    return moment;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const bool isDate =
        Within(year, 1, lastYear) && Within(month, 1, 12) && Within(day, 1, DaysInMonth(year, month));
    if (!isDate || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const auto days = static_cast<int>(date.time_since_epoch().count() + daysBeforeUnixEpoch);
    return FromTicks(TimeSpan(days, hour, minute, second).Ticks());
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return int(Calendar(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(Calendar(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(Calendar(ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The calendar begins on a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::ticksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    if (months < 12 || months / 12 > lastYear) {
        return FromTicks(count < 0 ? 0 : lastTick, kind);
    }
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the UTC moment, which a first guess finds closely enough.
    const DateTime guess = *this - LocalZone::OffsetAt(*this);
    return (*this - LocalZone::OffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return (*this + LocalZone::OffsetAt(*this)).WithKind(DateTimeKind::Local);
}

TimeSpan LocalZone::OffsetAt(DateTime utc) {
    if (fixedOffset) {
        return *fixedOffset;
    }
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole minutes, because the text forms hold no more.
    return TimeSpan(0, static_cast<int>(local.tm_gmtoff / 60), 0);
}

void LocalZone::Fix(std::optional<TimeSpan> offset) {
    fixedOffset = offset;
}

} // namespace engine
