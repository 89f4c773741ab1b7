/*
 * Keeps one boolean and draws it as a slider position and two pictures. The base class does the
 * drawing in Show; the derived switches say in StoredState where the setting is read from, and in
 * OnToggleClick what a flip changes. The state is read again each time the component is enabled
 * after its start.
 */
#include "game/presentation/widgets/controls/ToggleSlider.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/marketing/support/ToggleNotifications.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(ToggleSlider, Component) {
    type.Field("slider", &ToggleSlider::slider).Required();
    type.Field("toggleIconImage", &ToggleSlider::toggleIconImage).Required();
    type.Field("onIconSprite", &ToggleSlider::onIconSprite);
    type.Field("offIconSprite", &ToggleSlider::offIconSprite);
    type.Field("toggleCircleImage", &ToggleSlider::toggleCircleImage).Required();
    type.Field("onCircleSprite", &ToggleSlider::onCircleSprite);
    type.Field("offCircleSprite", &ToggleSlider::offCircleSprite);
    type.Field("isOn", &ToggleSlider::isOn);
    type.Method("OnToggleClick", &ToggleSlider::OnToggleClick);
}

DESCRIBE(VibrationSlider, ToggleSlider) {}
DESCRIBE(NotificationsSlider, ToggleSlider) {}

void ToggleSlider::Start() {
    // Range and whole numbers come before the first Show, so its value lands on one of the two
    // positions, 0 or 1.
    slider->SetRange(0, 1);
    slider->SetWholeNumbers(true);
    Show(StoredState());
    // Until this is set OnEnable does nothing, as the slider has not been prepared yet.
    started = true;
    if (const auto button = GetComponent<engine::Button>()) {
        // The method is virtual, so the button reaches the override of a derived switch through
        // this pointer.
        button->onClick.Add(this, &ToggleSlider::OnToggleClick);
    }
}

void ToggleSlider::OnEnable() {
    // A screen that is kept while hidden shows the setting as it is now, not as it was.
    if (started) {
        Show(StoredState());
    }
}

void ToggleSlider::Show(bool on) {
    isOn = on;
    slider->SetValue(on ? 1 : 0);
    toggleIconImage->SetPicture(on ? onIconSprite : offIconSprite);
    toggleCircleImage->SetPicture(on ? onCircleSprite : offCircleSprite);
}

bool VibrationSlider::StoredState() const {
    return VibrationsManager::IsSwitchedOn();
}

void VibrationSlider::OnToggleClick() {
    // The base flips the state first, so IsOn below is the new one: a switch that was on now reads
    // false, and vibration is disabled and saved as off.
    ToggleSlider::OnToggleClick();
    if (IsOn()) {
        MirelGameManager::VibrationsManager()->EnableVibration();
    } else {
        MirelGameManager::VibrationsManager()->DisableVibration();
    }
    // The display is drawn again from the stored setting, so the choice has to be saved as well as
    // applied.
    VibrationsManager::SaveSwitch(IsOn());
}

bool NotificationsSlider::StoredState() const {
    return NotificationManager::AreWanted();
}

void NotificationsSlider::OnToggleClick() {
    ToggleSlider::OnToggleClick();
    // Passes on the state after the flip, so the base call has to stay ahead of it.
    ToggleNotifications::OnToggleChange(IsOn());
}

} // namespace trovelle
