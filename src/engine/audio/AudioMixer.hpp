#pragma once

#include <string_view>

/// The volumes of named groups of sounds, in decibels. A group needs no declaring and starts at 0 dB.
namespace engine::AudioMixer {

/// At or below this, a group is silent.
inline constexpr float silentDecibels = -80;
/// The group that all others pass through.
inline constexpr std::string_view master = "Master";

void SetVolume(std::string_view group, float decibels);
float Volume(std::string_view group);
/// The factor by which the group and the master scale a sound.
float Gain(std::string_view group);

} // namespace engine::AudioMixer
