/*
 * Turns a time span into a short localized countdown and answers simple questions about dates on
 * the game clock. The public formatters differ only in the Style they hand to Countdown, which
 * deals with spans that have run out, adds the prefix and trims the result. TwoLargestUnits picks
 * the units in between.
 */
#include "game/shell/time/LocalizedTimers.hpp"

#include "game/shell/localization/Localization.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;

/// How the parts of a countdown are written.
struct Style {
    std::string_view format;
    bool padded = true;
    bool units = true;

    std::string Number(int value, bool pad) const {
        // A format key takes over completely: its pattern is used and pad has no effect.
        return engine::ToText(value, !format.empty() ? Localization::Get(format) : pad ? "00" : "");
    }
    std::string Unit(std::string_view key) const { return units ? Localization::Get(key) : ""; }
};

std::string TwoLargestUnits(TimeSpan span, const Style& style) {
    // From one day up the units are written even when style.units is false, so 29 hours give "1d
    // 5h" in both styles.
    if (span.Days() > 0) {
        return style.Number(span.Days(), false) + Localization::Get("General_ShortDays") +
               Localization::Get("General_SeparatorJapan") + style.Number(span.Hours(), false) +
               Localization::Get("General_ShortHours") + Localization::Get("General_SeparatorBlank");
    }
    const std::string separator = Localization::Get("General_Separator");
    // Built ahead of the branch because both remaining cases use it: as the second unit after
    // hours, or as the first one before seconds. So 2 h 5 min 9 s gives "2h:05m", and 65 seconds
    // give "01m:05s".
    const std::string minutes =
        style.Number(span.Minutes(), style.padded) + style.Unit("General_ShortMinutes");
    if (span.Hours() > 0) {
        return style.Number(span.Hours(), false) + style.Unit("General_ShortHours") + separator + minutes;
    }
    return minutes + separator + style.Number(span.Seconds(), style.padded) +
           style.Unit("General_ShortSeconds");
}

std::string Countdown(TimeSpan span, const Style& style) {
    if (span <= TimeSpan::Zero()) {
        return "";
    }
    // An empty text counts as missing, so a language that wants no prefix gives a blank.
    return engine::Trim(Localization::Get("General_TimerPrefix") + TwoLargestUnits(span, style));
}

} // namespace

std::string LocalizedTimers::GetRemainingTimeForSpan(TimeSpan spanLeft, std::string_view format) {
    return Countdown(spanLeft, {.format = format});
}

std::string LocalizedTimers::GetRemainingTimeForSpanOnlyNumbers(TimeSpan spanLeft, std::string_view format) {
    return Countdown(spanLeft, {.format = format, .units = false});
}

std::string TimerUtils::GetRaminingTimeForSpan(TimeSpan spanLeft, std::string_view format) {
    // The last fraction of a second is already empty here, whereas the LocalizedTimers functions
    // still write zeros for a span of half a second.
    return spanLeft.TotalSeconds() < 1 ? "" : Countdown(spanLeft, {.format = format, .padded = false});
}

bool TimerUtils::TimeHasPassed(engine::DateTime date) {
    return date <= NTimeManager::CurrentTime();
}

TimeSpan TimerUtils::TimeUntil(engine::DateTime date) {
    // Negative once the date has passed, which Countdown turns into an empty text.
    return date - NTimeManager::CurrentTime();
}

double TimerUtils::GetPercentageRemainingTime(engine::DateTime startDate, engine::DateTime endDate) {
    // For a window from 10:00 to 14:00, at 11:00 this is one hour of four, so 25. The two dates
    // must differ, as the window's length is the divisor.
    const TimeSpan passed = NTimeManager::CurrentTime() - startDate;
    return passed.TotalMilliseconds() / (endDate - startDate).TotalMilliseconds() * 100;
}

} // namespace trovelle
