#pragma once

#include "game/presentation/audio/AudioDatabase.hpp"
#include "game/shell/manager/ZeltToolManager.hpp"

namespace engine {
class AudioSource;
} // namespace engine

namespace trovelle {

class AudioManager;
struct AudioItemConfig;

/// Plays a sound of the audio database once. Does nothing for an empty name, or in a scene without audio.
void PlaySound(const std::string& name);

/// Plays the sounds of the audio database by name, and owns the volumes of the two tracks.
/// An unknown name does nothing. An id is 0 when nothing was started.
class ToolAudioManager : public ZeltToolManager {
public:
    static inline Global<Event<>> OnAudioManagerInitialized;

    void Init() override;

    /// Without clearClip the source stays taken after the sound, to be played again.
    void PlaySoundOneShotByName(const std::string& clipName, bool clearClip = true);
    void PlaySFXByName(const std::string& clipName) { PlaySoundOneShotByName(clipName); }
    void PlaySoundOneShotByNameAndFolder(const std::string& folderName, const std::string& clipName);
    uint64_t PlaySoundWithCallback(const std::string& clipName, Callback<> callback = {});
    uint64_t PlayAudioClip(Ref<engine::AudioClip> clip);
    /// Music. What was playing fades out under it, unless it is additive.
    uint64_t PlaySoundWithLoopByName(const std::string& musicName, bool forceAdditive = false);
    uint64_t PlaySoundWithLoopByNameAndFolder(const std::string& folderName, const std::string& musicName,
                                              bool forceAdditive = false);
    uint64_t PlayAdaptiveSound(const std::string& audioName, uint64_t audioToReplace = 0);

    /// Stops the one-shot sound with this id after a while. It leaves music and adaptive sounds alone.
    void StopAdaptiveSound(uint64_t audioId, float duration);
    void StopCurrentAudioPlaying(const std::string& audioName, bool clearClip = true);
    void StopCurrentSFXPlaying(const std::string& audioName);
    void StopMusic();
    void ChangeVolumeOfCurrentAudioPlaying(const std::string& audioName, bool isUpward, float volume,
                                           float fadeTime);
    void ChangeMusicWithInterpolation(const std::string& currentMusic, const std::string& newMusic,
                                      float fadeTime = 1);
    void ResetAudioSourceWithAudioProperties(const std::string& audioName);

    // The first two hand a silent source with the sound to a node for good; PlayNewParentedSound plays it.
    Ref<engine::AudioSource> SetSFXAudioGameObjectInNewParent(const std::string& audioName, Ref<Node> parent);
    Ref<engine::AudioSource> SetMusicAudioGameObjectInNewParent(const std::string& audioName,
                                                                Ref<Node> parent, bool forceAdditive = false);
    void ChangeAudioGameObjectParentByName(const std::string& audioName, Ref<Node> parent);
    void PlayNewParentedSound(const std::string& clipName);

    Ref<engine::AudioSource> GetAudioSourceOfAudioPlayingByName(const std::string& audioName) const;
    float GetCurrentTimeForMusic(const std::string& name) const;
    float GetCurrentTimeForAdaptiveAudio(uint64_t id) const;

    /// In decibels.
    void SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime = 0);
    /// From 0 to 1.
    void SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime = 0);
    /// The stored setting, from 0 to 1; 0 when there is none.
    float GetVolumeLevelForTrack(ACollectionGroup group) const;
    /// In decibels.
    float GetVolumeForTrack(ACollectionGroup group) const;

private:
    AudioItemConfig Request(const AudioPropertiesSO* audio) const;
    uint64_t PlayLoop(const AudioPropertiesSO* audio, bool forceAdditive);
    Ref<engine::AudioSource> HandOver(const std::string& audioName, Ref<Node> parent);

    Ref<AudioManager> aManager;

    DESCRIBED(ToolAudioManager);
};

} // namespace trovelle
