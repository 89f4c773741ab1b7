/*
 * Writes the game clock and its offset to a text at each fixed update, and hands the hours typed
 * into a field to NTimeManager. The overlay keeps no time of its own, so a new offset shows up at
 * the next fixed update.
 */
#include "game/devtools/overlays/TimeDebug.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(TimeDebug, Component) {
    type.Field("DateTimeUI", &TimeDebug::DateTimeUI).Required();
    type.Field("OverwritenHours", &TimeDebug::OverwritenHours).Required();
    type.Method("OverwriteHours", &TimeDebug::OverwriteHours);
    type.Method("ShowTimer", &TimeDebug::ShowTimer);
}

std::string TimeDebug::ClockText() {
    const engine::TimeSpan offset = NTimeManager::OverwrittenTime();
    return fmt::format("{} ({}{})", NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss"),
                       offset.Hours() > 0 ? "+" : "", offset.ToString());
}

void TimeDebug::FixedUpdate() {
    DateTimeUI->SetText(ClockText());
}

void TimeDebug::OverwriteHours() {
    Log::Info("{}", OverwritenHours->GetText());
    // Text that does not parse as a whole number is logged, but leaves the clock as it is.
    if (const auto hours = engine::ParseInt(OverwritenHours->GetText())) {
        NTimeManager::OverwriteCurrentTime(engine::TimeSpan::FromHours(*hours));
    }
}

void TimeDebug::ShowTimer(bool show) {
    DateTimeUI->SetActive(show);
}

} // namespace trovelle
