/*
 * Keeps group volumes in decibels by name and turns them into linear gains on request, scaling
 * other groups by the master's gain.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/base/Global.hpp"

#include <cmath>
#include <map>
#include <string>

namespace engine::AudioMixer {
namespace {

Global<std::map<std::string, float, std::less<>>> volumes;

float OwnGain(std::string_view group) {
    const float decibels = Volume(group);
    // Twenty decibels are a factor of ten: -20 gives 0.1.
    return decibels > silentDecibels ? std::pow(10.f, decibels / 20) : 0;
}

} // namespace

void SetVolume(std::string_view group, float decibels) {
    volumes->insert_or_assign(std::string(group), decibels);
}

float Volume(std::string_view group) {
    const auto found = volumes->find(group);
    return found == volumes->end() ? 0 : found->second;
}

float Gain(std::string_view group) {
    // The master counts once, not squared.
    return OwnGain(master) * (group == master ? 1 : OwnGain(group));
}

} // namespace engine::AudioMixer
