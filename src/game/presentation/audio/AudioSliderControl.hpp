#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/presentation/audio/AudioDatabase.hpp"

namespace engine {
class Image;
class Picture;
class Slider;
} // namespace engine

namespace trovelle {

/// Beside a Slider, sets the volume of one track, and stores the setting when the finger lifts.
class AudioSliderControl : public Component, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEvent& event) override;
    virtual void OnSlideValueChange(float value);

protected:
    void Start() override;

    ACollectionGroup audioChannel = ACollectionGroup::MUSIC;
    Ref<engine::Slider> slider;
    // In decibels.
    int offValue = -70;
    int minValue = -70;
    int maxValue = 0;

private:
    void UpdateIcon(float value);

    /// Squares the slider's value.
    bool useOptimizedVolume = false;
    Ref<engine::Image> statusImage;
    Ref<engine::Picture> onSprite;
    Ref<engine::Picture> offSprite;
    bool overrideColors = false;
    Color onColor;
    Color offColor;

    DESCRIBED(AudioSliderControl);
};

} // namespace trovelle
