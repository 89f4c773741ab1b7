#pragma once

#include <limits>

#include "game/presentation/audio/AudioSliderControl.hpp"

namespace trovelle {

/// A volume slider that follows the ear, and snaps to full and to off near its ends.
class MirelSliderVolume : public AudioSliderControl {
public:
    void OnSlideValueChange(float value) override;

private:
    float Snapped(float value) const;
    float Decibels(float value) const;

    bool useLogarithmic = true;
    float snapToMaxThreshold = 0.991f;
    float epsilon = 0.0001f;
    float minDBStepToSend = 0.05f;

    float lastDB = -std::numeric_limits<float>::infinity();
    float lastValue = 0;
    bool suppressSetValue = false;

    DESCRIBED(MirelSliderVolume);
};

} // namespace trovelle
