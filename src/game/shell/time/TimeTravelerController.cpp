/*
 * Compares the device's clock with the time saved at the previous check and adds a star to a saved
 * text when it went backwards. It reads the device's clock directly, so shifts of the game clock
 * leave no mark.
 */
#include "game/shell/time/TimeTravelerController.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"

namespace trovelle {

DESCRIBE(TimeTravelerController, Component) {
    type.Field("lastDate", &TimeTravelerController::lastDate).Required();
    type.Field("timeTravelerMark", &TimeTravelerController::timeTravelerMark).Required();
}

std::string TimeTravelerController::Mark() {
    return Existing() ? Existing()->GetMarkString() : "";
}

std::string TimeTravelerController::GetMarkString() const {
    const size_t count = timeTravelerMark.Value().size();
    return count == 0 ? "" : fmt::format("-({})*", count);
}

void TimeTravelerController::OnEnable() {
    // Only the singleton's own instance compares, so a further copy does not touch the saved
    // values.
    if (IsInstance()) {
        CompareDates();
    }
}

void TimeTravelerController::CompareDates() {
    Log::Info("{} - CompareDates", DebugName());
    const engine::DateTime currentDate = engine::Clock::Now();
    if (lastDate.Value() > currentDate) {
        timeTravelerMark.SetValue(timeTravelerMark.Value() + "*");
    }
    // Saved after a step back too, so each one counts once: 12:00 then 11:00 adds a star, and
    // 11:30 after that adds none.
    lastDate.SetValue(currentDate);
}

} // namespace trovelle
