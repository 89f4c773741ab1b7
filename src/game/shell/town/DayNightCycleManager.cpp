/*
 * Picks the day phase for an hour and applies its intensity and colour to the main light. Awake
 * runs UpdatePhase, which chooses the hour, stores the phase and passes it to ApplyPhase, and that
 * tells the listeners of OnChangePhase.
 */
#include "game/shell/town/DayNightCycleManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Light.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

DESCRIBE(DayPhase) {
    type.Field("PhaseName", &DayPhase::PhaseName);
    type.Field("startHour", &DayPhase::startHour);
    type.Field("endHour", &DayPhase::endHour);
    type.Field("secondaryIntensity", &DayPhase::secondaryIntensity);
    type.Field("ambientIntensity", &DayPhase::ambientIntensity);
    type.Field("ambientColor", &DayPhase::ambientColor);
}

DESCRIBE(DayNightCycleManager, Component) {
    type.Field("dayPhases", &DayNightCycleManager::dayPhases);
    type.Field("mainLight", &DayNightCycleManager::mainLight);
}

bool DayPhase::Contains(int hour) const {
    // A phase from 20 to 6 holds 23 by the first test and 3 by the second, but not 12. With equal
    // hours it contains none.
    return endHour >= startHour ? startHour <= hour && hour < endHour : hour >= startHour || hour < endHour;
}

const DayPhase* DayNightCycleManager::GetCurrentPhase(int hour) const {
    const auto found =
        std::ranges::find_if(dayPhases, [hour](const DayPhase& phase) { return phase.Contains(hour); });
    // Points into dayPhases, so it is valid only while that list is unchanged.
    return found == dayPhases.end() ? nullptr : &*found;
}

void DayNightCycleManager::UpdatePhase() {
    constexpr int tutorialHour = 12;
    // Until the tutorial's blocks are finished the light is that of noon, whatever the clock says.
    const bool followsClock = MirelTutorialController::AllBlocksFinished();
    // Stored before ApplyPhase raises the event, so a listener that asks for CurrentPhase gets the
    // new one. If no phase fits, the light stays as it was.
    currentPhase = GetCurrentPhase(followsClock ? NTimeManager::CurrentTime().Hour() : tutorialHour);
    if (currentPhase) {
        ApplyPhase(*currentPhase);
    }
}

void DayNightCycleManager::ApplyPhase(const DayPhase& phase) {
    // Without a light the event is not raised either.
    if (!mainLight) {
        return;
    }
    mainLight->SetIntensity(phase.ambientIntensity);
    mainLight->SetColor(phase.ambientColor);
    OnChangePhase.Raise(phase);
}

void DayNightCycleManager::Validate(engine::Problems& problems) const {
    // Checks all 24 hours, because an hour without a phase would leave currentPhase null.
    for (int hour = 0; hour < 24; ++hour) {
        if (!GetCurrentPhase(hour)) {
            problems.Add("no phase contains the hour {}", hour);
        }
    }
}

} // namespace trovelle
