#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Fits its camera to the screen's shape, between values for a long screen and a short one.
class CameraBounds : public Component {
private:
    void Awake() override;

    float shortPositionY = 0;
    float shortOrthoSize = 5;
    float longPositionY = 0;
    float longOrthoSize = 5;
    float maxRatioBase = 2.1f;
    float minRatioBase = 4.0f / 3;

    DESCRIBED(CameraBounds);
};

} // namespace trovelle
