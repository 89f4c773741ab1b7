/*
 * Keeps two saved settings, the switch the player sees and the manager's own, and passes the
 * outcome to the haptics engine. Vibrate, which runs at Start, brings the second in line with the
 * first. The feedback methods don't check either setting themselves and rely on what the engine
 * was last told.
 */
#include "game/presentation/haptics/VibrationsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/device/Haptics.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

namespace Haptics = engine::Haptics;
using engine::HapticPreset;

namespace {
constexpr double rumbleGapSeconds = 0.1;

const PersistentVariable<bool> savedSwitch("User:RegisterHaptics");

// Three impacts of falling strength, at 0, 0.1 and 0.2 seconds.
Task<> FadingRumble() {
    Haptics::Play(HapticPreset::HeavyImpact);
    co_await engine::Seconds(rumbleGapSeconds);
    Haptics::Play(HapticPreset::MediumImpact);
    co_await engine::Seconds(rumbleGapSeconds);
    Haptics::Play(HapticPreset::LightImpact);
}
} // namespace

DESCRIBE(VibrationsManager, Component) {
    type.Field("shaker", &VibrationsManager::shaker);
}

bool VibrationsManager::IsVibrationEnabled() {
    // Vibration counts as on until a value has been stored.
    return engine::Preferences::GetInt(VibrationPrefKey, 1) == 1;
}

void VibrationsManager::SetIsVibrationEnabled(bool enabled) {
    engine::Preferences::SetInt(VibrationPrefKey, enabled ? 1 : 0);
    engine::Preferences::Flush();
    Haptics::SetEnabled(enabled);
}

bool VibrationsManager::IsSwitchedOn() {
    return savedSwitch.Value();
}

void VibrationsManager::SaveSwitch(bool on) {
    // This only stores the choice; it takes effect when Vibrate next runs.
    savedSwitch.SetValue(on);
}

// The two settings start apart, the switch off and the manager's own on. The switch is what the player sees,
// so the manager follows it: nothing vibrates while the switch shows off.
void VibrationsManager::Vibrate() {
    // On a first run the preference reads as 1 and the switch as off, so 0 is written. When they
    // already agree, the write and flush are spared.
    if (IsVibrationEnabled() != IsSwitchedOn()) {
        SetIsVibrationEnabled(IsSwitchedOn());
    }
    // Needed also when the two agree, as the branch above is then skipped and the engine would not
    // be told.
    Haptics::SetEnabled(IsSwitchedOn());
}

void VibrationsManager::EnableVibration() {
    // The switch is left as it is, so the next Vibrate undoes this if the switch is off.
    SetIsVibrationEnabled(true);
}

void VibrationsManager::DisableVibration() {
    SetIsVibrationEnabled(false);
}

void VibrationsManager::SelectionFeedback() {
    Haptics::PlayConstant(0.125f, 0.4f, 0.1f);
}

void VibrationsManager::SuccessFeedback() {
    Haptics::Play(HapticPreset::Success);
}

void VibrationsManager::WarningFeedback() {
    Haptics::Play(HapticPreset::Warning);
}

void VibrationsManager::FailureFeedback() {
    Haptics::Play(HapticPreset::Failure);
}

void VibrationsManager::LightFeedback() {
    Haptics::Play(HapticPreset::LightImpact);
}

void VibrationsManager::MediumFeedback() {
    Haptics::Play(HapticPreset::MediumImpact);
}

void VibrationsManager::HeavyFeedback() {
    Haptics::Play(HapticPreset::HeavyImpact);
}

void VibrationsManager::RigidFeedback() {
    Haptics::Play(HapticPreset::RigidImpact);
}

void VibrationsManager::SoftFeedback() {
    Haptics::Play(HapticPreset::SoftImpact);
}

void VibrationsManager::PlayAHAPGameOver() {
    // The shake is visual and does not depend on the vibration setting.
    if (shaker) {
        engine::Tween::Shake(shaker, Vec3(10, 10, 0), 0.3f);
    }
    // The device plays presets only, and this is the nearest to the pattern.
    LightFeedback();
}

void VibrationsManager::PlaySimulatedHaptic() {
    // Runs as a routine because the rumble waits between impacts; this call does not wait for its
    // end.
    StartRoutine(FadingRumble());
}

} // namespace trovelle
