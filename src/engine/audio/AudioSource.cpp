/*
 * Runs a clip on two clocks: position advances with the frame time, and a voice, where the output
 * gives one, does the sounding. Play and Seek set position first and then open a voice there;
 * LateUpdate moves position on, passes the current settings to the voice and calls Stop at the
 * end. Without a voice, position alone decides when that is.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {
constexpr float lowestPitch = 0.01f;
}

DESCRIBE(AudioSource, Component) {
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Stop also resets position, so it is called just for a running clip; otherwise it would
    // discard an earlier Seek.
    if (playing) {
        Stop();
    }
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    Device::Record("sound " + clip->Name());
    // Seek had no length to clamp to while nothing was playing.
    position = std::min(position, clip->Length());
    playing = clip;
    StartVoice();
}

void AudioSource::Stop() {
    playing = nullptr;
    voice.reset();
    position = 0;
}

void AudioSource::Seek(float seconds) {
    position = std::max(seconds, 0.f);
    if (playing) {
        position = std::min(position, playing->Length());
        StartVoice();
    }
}

float AudioSource::Gain() const {
    float nearness = 1;
    if (const Ref<AudioListener> listener = AudioListener::Current(); listener && spatialBlend > 0) {
        const float distance = glm::distance(listener->GetNode().Position(), GetNode().Position());
        const float counted = Clamp(distance, minDistance, maxDistance);
        // With minDistance 1, a distance of 4 gives 0.25, and a spatialBlend of 0.5 then makes it
        // 0.625. Past maxDistance the sound fades no further.
        nearness = counted > minDistance ? minDistance / counted : 1;
    }
    return Clamp01(volume) * AudioMixer::Gain(group) * Lerp(1.f, nearness, spatialBlend);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (!playing) {
        return;
    }
    const Voice::Settings settings = VoiceSettings();
    const float length = playing->Length();
    const float reached = position + Time::RealDelta() * settings.pitch;
    // In a loop of 4 seconds, 4.1 wraps to 0.1.
    position = loop ? std::fmod(reached, length) : std::min(reached, length);
    // Where there is a sound card it has the last word, so that a long frame cuts nothing short.
    const bool goesOn = voice ? voice->Update(settings) : position < length;
    if (!goesOn) {
        Stop();
    }
}

void AudioSource::StartVoice() {
    voice = AudioOutput::Play(playing->File(), playing->Length(), position, VoiceSettings());
}

Voice::Settings AudioSource::VoiceSettings() const {
    // The floor keeps position moving forward when pitch is zero or negative.
    return {.gain = Gain(), .pitch = std::max(pitch, lowestPitch), .loop = loop};
}

} // namespace engine
