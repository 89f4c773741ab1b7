#pragma once

#include "game/shell/town/DayNightCycleManager.hpp"

namespace trovelle {

/// Makes some lights follow the phase of the day, and give way when too many of its kind are on.
class SecundaryLighting : public Component {
public:
    static constexpr int MAX_LIGHTCOUNT = 50;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPhase(const DayPhase& phase);
    void OnLightCountChanged();

    std::vector<Ref<engine::Light>> lights;
    bool disableOnDay = false;
    float currentLightBase = 1;
    /// There were too many when it last looked.
    bool disableLight = false;

    DESCRIBED(SecundaryLighting);
};

} // namespace trovelle
