#pragma once

namespace engine {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// Vibration. A desktop has no motor, so calls are only recorded, as "haptic Success".
namespace Haptics {

void SetEnabled(bool enabled);
bool IsEnabled();
void Play(HapticPreset preset);
/// Amplitude and frequency run from 0 to 1.
void PlayConstant(float amplitude, float frequency, float seconds);

} // namespace Haptics
} // namespace engine
