/*
 * Turns haptic calls into lines of the device's record, and drops them while one shared switch is
 * off.
 */
#include "engine/device/Haptics.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"

#include <array>

namespace engine::Haptics {
namespace {

// Indexed by the enum's number, so the order must follow HapticPreset from Selection at 0:
// Failure, 3, gives "haptic Failure".
constexpr std::array presetNames = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};

Global<bool> disabled;

} // namespace

void SetEnabled(bool enabled) {
    *disabled = !enabled;
}

bool IsEnabled() {
    return !*disabled;
}

void Play(HapticPreset preset) {
    // None is -1, which as an unsigned index would make at() throw.
    if (IsEnabled() && preset != HapticPreset::None) {
        Device::Record(Format("haptic {0}", presetNames.at(static_cast<std::size_t>(preset))));
    }
}

void PlayConstant(float amplitude, float frequency, float seconds) {
    if (IsEnabled()) {
        Device::Record(Format("haptic Constant {0} {1} {2}", amplitude, frequency, seconds));
    }
}

} // namespace engine::Haptics
