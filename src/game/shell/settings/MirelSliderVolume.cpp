/*
 * Turns the position of a slider into decibels for one audio channel. A value is clamped and
 * snapped, written back to the slider, converted, and sent on only when it differs enough from the
 * level sent last.
 */
#include "game/shell/settings/MirelSliderVolume.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

DESCRIBE(MirelSliderVolume, AudioSliderControl) {
    type.Field("useLogarithmic", &MirelSliderVolume::useLogarithmic);
    type.Field("snapToMaxThreshold", &MirelSliderVolume::snapToMaxThreshold);
    type.Field("epsilon", &MirelSliderVolume::epsilon);
    type.Field("minDBStepToSend", &MirelSliderVolume::minDBStepToSend);
}

void MirelSliderVolume::OnSlideValueChange(float value) {
    if (!slider || suppressSetValue) {
        return;
    }
    lastValue = Snapped(engine::Clamp01(value));
    // If setting the slider calls this handler again, the flag makes that inner call return at
    // once.
    suppressSetValue = true;
    slider->SetValue(lastValue);
    suppressSetValue = false;

    const float decibels = Decibels(lastValue);
    // lastDB changes only on sending, so small steps add up: two of 0.03 make 0.06, which passes
    // 0.05. It starts at minus infinity, so the first finite level is sent.
    if (std::abs(decibels - lastDB) >= minDBStepToSend) {
        Zelt::AudioManager()->SetVolumeLevelForTrack(audioChannel, decibels);
        lastDB = decibels;
    }
}

float MirelSliderVolume::Snapped(float value) const {
    if (value <= epsilon) {
        return 0;
    }
    // Snaps up only on the way up: coming down from 1, a value of 0.995 stays as it is, so the
    // slider can leave its end.
    return value >= snapToMaxThreshold && value > lastValue ? 1 : value;
}

float MirelSliderVolume::Decibels(float value) const {
    // Zero has no logarithm, so it gets its own level. At 0.5 the logarithmic way gives about -6
    // dB before the clamp.
    if (value == 0) {
        return offValue;
    }
    return useLogarithmic ? std::clamp<float>(20 * std::log10(value), minValue, maxValue)
                          : engine::Lerp<float>(minValue, maxValue, value);
}

} // namespace trovelle
