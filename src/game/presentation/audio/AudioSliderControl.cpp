/*
 * Makes a slider control the volume of one track. Start puts the stored setting into the slider,
 * each change is turned into decibels and sent to the audio manager, and lifting the pointer
 * stores the slider's value. The preference key is the track's enum name, the same one that
 * ToolAudioManager reads.
 */
#include "game/presentation/audio/AudioSliderControl.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

namespace Preferences = engine::Preferences;

DESCRIBE(AudioSliderControl, Component) {
    type.Field("useOptimizedVolume", &AudioSliderControl::useOptimizedVolume);
    type.Field("audioChannel", &AudioSliderControl::audioChannel);
    type.Field("statusImage", &AudioSliderControl::statusImage);
    type.Field("onSprite", &AudioSliderControl::onSprite);
    type.Field("offSprite", &AudioSliderControl::offSprite);
    type.Field("overrideColors", &AudioSliderControl::overrideColors);
    type.Field("onColor", &AudioSliderControl::onColor);
    type.Field("offColor", &AudioSliderControl::offColor);
    type.Field("offValue", &AudioSliderControl::offValue);
    type.Field("minValue", &AudioSliderControl::minValue);
    type.Field("maxValue", &AudioSliderControl::maxValue);
}

void AudioSliderControl::Start() {
    slider = GetComponent<engine::Slider>();
    if (!slider) {
        return;
    }
    slider->onValueChanged.Add(this, &AudioSliderControl::OnSlideValueChange);
    const std::string key = engine::EnumName(audioChannel);
    // The first run stores full volume, so the key exists from then on.
    if (!Preferences::HasKey(key)) {
        Preferences::SetFloat(key, 1);
        Log::Info("The value: {}", 1);
    }
    slider->SetValue(Preferences::GetFloat(key, 1));
    UpdateIcon(slider->Value());
}

void AudioSliderControl::OnSlideValueChange(float value) {
    // With the default range of -70 to 0, a slider at 0.5 gives -35 decibels, or -52.5 when
    // squared to 0.25. Only the squared mode uses offValue at 0; the other one ends at minValue.
    const float share = useOptimizedVolume ? value * value : value;
    const bool isOff = useOptimizedVolume && value == 0;
    const float decibels = isOff ? offValue : engine::Lerp<float>(minValue, maxValue, share);
    Zelt::AudioManager()->SetVolumeLevelForTrack(audioChannel, decibels);
    UpdateIcon(value);
}

void AudioSliderControl::OnPointerUp(engine::PointerEvent&) {
    if (slider) {
        Preferences::SetFloat(engine::EnumName(audioChannel), slider->Value());
    }
}

void AudioSliderControl::UpdateIcon(float value) {
    // The icon is optional, and it is left alone unless the image and both pictures are set.
    if (!statusImage || !onSprite || !offSprite) {
        return;
    }
    statusImage->SetPicture(value != 0 ? onSprite : offSprite);
    if (overrideColors) {
        statusImage->SetColor(value != 0 ? onColor : offColor);
    }
}

} // namespace trovelle
