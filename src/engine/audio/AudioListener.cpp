/*
 * Keeps the enabled listeners in the order they were enabled, so that disabling the newest hands
 * hearing back to the one enabled before it.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"

namespace engine {
namespace {
Global<std::vector<Ref<AudioListener>>> listeners;
}

DESCRIBE(AudioListener, Component) {}

Ref<AudioListener> AudioListener::Current() {
    return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() {
    listeners->emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listeners, Ref<AudioListener>(this));
}

} // namespace engine
