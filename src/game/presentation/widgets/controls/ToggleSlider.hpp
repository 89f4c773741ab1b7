#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Slider;
} // namespace engine

namespace trovelle {

/// An on and off switch, drawn as a slider with two positions. The Button beside it flips it.
class ToggleSlider : public Component {
public:
    virtual void OnToggleClick() { Show(!isOn); }
    bool IsOn() const { return isOn; }

protected:
    void Start() override;
    void OnEnable() override;
    /// What it shows at first.
    virtual bool StoredState() const { return isOn; }

private:
    void Show(bool on);

    Ref<engine::Slider> slider;
    Ref<engine::Image> toggleIconImage;
    Ref<engine::Picture> onIconSprite;
    Ref<engine::Picture> offIconSprite;
    Ref<engine::Image> toggleCircleImage;
    Ref<engine::Picture> onCircleSprite;
    Ref<engine::Picture> offCircleSprite;
    bool isOn = false;
    bool started = false;

    DESCRIBED(ToggleSlider);
};

/// The switch of the haptic feedback.
class VibrationSlider : public ToggleSlider {
public:
    void OnToggleClick() override;

private:
    bool StoredState() const override;

    DESCRIBED(VibrationSlider);
};

/// The switch of the local notifications.
class NotificationsSlider : public ToggleSlider {
public:
    void OnToggleClick() override;

private:
    bool StoredState() const override;

    DESCRIBED(NotificationsSlider);
};

} // namespace trovelle
