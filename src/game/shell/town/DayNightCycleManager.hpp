#pragma once

#include "game/Common.hpp"

namespace engine {
class Light;
} // namespace engine

namespace trovelle {

/// The light during some hours of the day.
struct DayPhase {
    /// The end hour is not part of it; an end before the start runs past midnight.
    bool Contains(int hour) const;
    bool IsDay() const { return ambientIntensity >= 1; }

    std::string PhaseName;
    int startHour = 0;
    int endHour = 0;
    float secondaryIntensity = 1;
    float ambientIntensity = 1;
    Color ambientColor;

    DESCRIBED(DayPhase);
};

/// Lights the world for the hour at which the game was started.
class DayNightCycleManager : public Component {
public:
    const DayPhase* CurrentPhase() const { return currentPhase; }
    /// The first phase that contains the hour; null when none does.
    const DayPhase* GetCurrentPhase(int hour) const;
    void UpdatePhase();
    void ApplyPhase(const DayPhase& phase);

    void Validate(engine::Problems& problems) const override;

    Event<const DayPhase&> OnChangePhase;

private:
    void Awake() override { UpdatePhase(); }

    std::vector<DayPhase> dayPhases;
    Ref<engine::Light> mainLight;
    const DayPhase* currentPhase = nullptr;

    DESCRIBED(DayNightCycleManager);
};

} // namespace trovelle
