#pragma once

#include "game/shell/time/NTimeManager.hpp"

/// Dates as the game clock sees them.
namespace trovelle::TimeUtils {

inline bool TimeHasPassed(engine::DateTime date) {
    return date <= NTimeManager::CurrentTime();
}

/// Negative once the date has passed.
inline engine::TimeSpan TimeUntil(engine::DateTime date) {
    return date - NTimeManager::CurrentTime();
}

/// "2:05:00" from one hour up, and "05:00" below that.
inline std::string Countdown(engine::TimeSpan remaining) {
    const int hours = static_cast<int>(remaining.TotalHours());
    const std::string clock = fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
    return hours > 0 ? fmt::format("{}:{}", hours, clock) : clock;
}

} // namespace trovelle::TimeUtils
