#pragma once

#include "engine/base/DateTime.hpp"

// Countdowns in their two largest units, and empty once the time is up. `format` may be the key of a text
// that holds a pattern for the numbers.
namespace trovelle {

namespace LocalizedTimers {

/// "1d 5h", "2h:05m" or "05m:00s".
std::string GetRemainingTimeForSpan(engine::TimeSpan spanLeft, std::string_view format = {});
/// "1d 5h", "2:05" or "05:00".
std::string GetRemainingTimeForSpanOnlyNumbers(engine::TimeSpan spanLeft, std::string_view format = {});

} // namespace LocalizedTimers

namespace TimerUtils {

/// Without leading zeros: "5m:0s".
std::string GetRaminingTimeForSpan(engine::TimeSpan spanLeft, std::string_view format = {});

// By the game clock.
bool TimeHasPassed(engine::DateTime date);
engine::TimeSpan TimeUntil(engine::DateTime date);
/// How much of the window has passed: 0 at its start and 100 at its end, and not clamped.
double GetPercentageRemainingTime(engine::DateTime startDate, engine::DateTime endDate);

} // namespace TimerUtils
} // namespace trovelle
