#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Plays one clip at a time, until it ends or the source is disabled. It keeps time by the frame loop,
/// whatever the time scale, and so behaves the same when nothing can be heard.
class AudioSource : public Component {
public:
    /// Takes effect at the next Play; the other settings apply within the frame.
    Ref<AudioClip> clip;
    /// Its group in the AudioMixer.
    std::string group;
    /// Counts as 0 below 0, and as 1 above 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// At 1 the sound fades with its distance from the listener, between these limits; at 0 it is flat.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    /// From the beginning, or from where a Seek since the last stop put it.
    void Play();
    void Stop();
    bool IsPlaying() const { return bool(playing); }
    /// Seconds into the clip.
    float Position() const { return position; }
    void Seek(float seconds);
    /// The factor that volume, mixer and distance come to.
    float Gain() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void StartVoice();
    Voice::Settings VoiceSettings() const;

    Ref<AudioClip> playing;
    std::unique_ptr<Voice> voice;
    float position = 0;

    DESCRIBED(AudioSource);
};

} // namespace engine
