#pragma once

#include <deque>

#include "game/presentation/audio/AudioDatabase.hpp"

namespace engine {
class AudioSource;
} // namespace engine

namespace trovelle {

/// A request to play a clip.
struct AudioItemConfig {
    ACollectionGroup track = ACollectionGroup::SFX;
    Ref<engine::AudioClip> clip;
    Vec3 position{0};
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    /// Music loops whatever this says.
    bool loop = false;
    /// Without it, a one-shot sound keeps its source when it ends.
    bool clearClip = true;
    Callback<> finishedCallback;
};

/// One of the sound engine's sources, and what it is being used for.
struct AMusicItem {
    Ref<engine::AudioSource> source;
    /// Taken, which a source that is fading out still is.
    bool playing = false;
    /// Of the sound that it holds.
    uint64_t id = 0;
    bool fadeExit = false;
    /// What will free it: a timed stop or a fade-out.
    engine::Routine ending;
};

/// The sound engine: fixed pools of sources for one-shot sounds, music and adaptive sounds. The game uses it
/// through ToolAudioManager. Each play gives the sound's id, or 0 when nothing was started.
class AudioManager : public Component {
public:
    void InitializeAudioManagement();

    // In decibels. A fade ignores the time scale.
    void SetTrackVolume(ACollectionGroup track, float volume, float fadeTime = 0);
    float GetTrackVolume(ACollectionGroup track) const;

    /// Dropped when all sources are taken.
    uint64_t PlayOneShotSound(const AudioItemConfig& config);
    Task<> PlayOneShotSoundDelayed(AudioItemConfig config, float duration);
    /// Unless it is additive, the running music loses `decrement` of its volume every `delay` seconds.
    uint64_t PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive = false,
                               float decrement = 0.1f, float delay = 0.05f, float audioStartTime = 0);
    uint64_t PlayAdaptiveSound(const AudioItemConfig& config, uint64_t idToChange = 0, float startTime = 0,
                               bool fadeExit = false);

    /// Only for one-shot sounds.
    void StopSound(uint64_t id, float duration);
    void StopMusic();

    /// The source that holds the named sound's clip, whether or not it is playing.
    Ref<engine::AudioSource> GetAMusicItemOfCurrentAudioPlayingByName(const std::string& audioName);
    float GetCurrentTimeOfMusic(const std::string& audioName);
    float GetCurrentTimeOfMusic(uint64_t musicId);
    float GetCurrentTimeOfItem(uint64_t itemId);
    void PlayParentedSound(const std::string& clipName);
    void ResetAudioSourceWithAudioProperties(const std::string& audioName);
    /// Adds a source to the pool in place of the one that leaves.
    void ChangeAudioGameObjectParentByName(const std::string& audioName, Ref<Node> parent);

    static Task<> ChangeVolumeByTime(bool isUpward, Ref<engine::AudioSource> source, float volumeTarget,
                                     float fadeTime = 0);
    Task<> ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic, float fadeTime = 1);

private:
    // A deque, because callers hold an item while a pool grows.
    using Pool = std::deque<AMusicItem>;

    void Grow(Pool& items, int amount);
    AMusicItem* Take(Pool& items, const AudioItemConfig& config, float startTime, bool loop);
    std::pair<Pool*, Ref<engine::AudioSource>> FindHolder(const std::string& audioName);
    void FadeOut(AMusicItem& item, float decrement, float step);
    /// The item that plays the sound of this id, in any pool; null once it has stopped.
    AMusicItem* Playing(uint64_t id);
    Task<> FreeAfter(uint64_t id, float seconds);
    Task<> FadeOutAudioItem(uint64_t id, float decrement, float step);
    Task<> StopSoundDelayed(uint64_t id, float duration, bool clearClip, Callback<> finishedCallback);

    int maxSounds = 10;
    int maxAdaptiveSounds = 4;
    uint64_t idGiver = 0;
    Pool pool;
    Pool musicSources;
    Pool adaptiveMusicSources;
    std::map<ACollectionGroup, engine::Routine> trackFaders;

    DESCRIBED(AudioManager);
};

} // namespace trovelle
