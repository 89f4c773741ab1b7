/*
 * Plays clips through three pools of reusable sources, for one-shot sounds, music and adaptive
 * sounds. A play takes the first idle source of its pool, copies the request onto it and stamps
 * the item with a new id from one shared counter. The coroutines that end a sound later keep that
 * id instead of the item and look it up again after each wait, so a source that has been taken for
 * another sound is left alone. The pools are empty until InitializeAudioManagement has run, and
 * plays start nothing before that.
 */
#include "game/presentation/audio/AudioManager.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/base/Search.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {

using engine::AudioSource;
using engine::Time;

namespace {
constexpr int musicSourceCount = 5;
constexpr float stopDecrement = 0.1f;
constexpr float stopStepSeconds = 0.1f;
constexpr float adaptiveDecrement = 0.01f;
constexpr float adaptiveStepSeconds = 0.002f;
constexpr float risePerFadeTime = 0.3f;

// Id 0 matches nothing, although unused items carry it, so callers can pass 0 for "no sound".
// Items whose source is gone are skipped, so the source of a result can be used without a check.
AMusicItem* WithId(std::deque<AMusicItem>& items, uint64_t id) {
    return engine::FirstOrNull(items,
                               [id](const auto& each) { return id != 0 && each.id == id && each.source; });
}

float PositionOf(const AMusicItem* item) {
    return item ? item->source->Position() : 0;
}

// An item that lost its source is only marked as not playing; Take then passes over it.
void Free(AMusicItem& item) {
    if (item.source) {
        item.source->Stop();
        item.source->clip = nullptr;
    }
    item.playing = false;
}

// The track name is taken by value because the coroutine still needs it after the caller's string
// is gone.
Task<> SetTrackVolumeInternal(std::string track, float volume, float fadeTime) {
    const float start = engine::AudioMixer::Volume(track);
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::RealDelta()) {
        engine::AudioMixer::SetVolume(track, engine::Lerp(start, volume, elapsed / fadeTime));
        co_await engine::NextFrame();
    }
    // The loop ends before the ratio is known to reach 1, so the exact target is set here. With a
    // fadeTime of 0 this is the only step.
    engine::AudioMixer::SetVolume(track, volume);
}

bool IsKnown(const std::string& audioName) {
    const bool known = AudioDatabase::GetAudioByAudioName(audioName) != nullptr;
    if (!known) {
        Log::Error("NO AUDIO WITH NAME {} WAS FOUND", audioName);
    }
    return known;
}
} // namespace

DESCRIBE(AudioManager, Component) {
    type.Field("maxSounds", &AudioManager::maxSounds);
    type.Field("maxAdaptiveSounds", &AudioManager::maxAdaptiveSounds);
}

void AudioManager::InitializeAudioManagement() {
    // The id counter doubles as the "already set up" flag, so a second call adds no sources. It
    // starts at 1, and the first sound gets id 2.
    if (idGiver != 0) {
        return;
    }
    idGiver = 1;
    Grow(pool, maxSounds);
    Grow(musicSources, musicSourceCount);
    Grow(adaptiveMusicSources, maxAdaptiveSounds);
}

void AudioManager::Grow(Pool& items, int amount) {
    for (int index = 0; index < amount; ++index) {
        const std::string name = &items == &musicSources ? fmt::format("ZeltMusicItem {}", index)
                                 : &items == &pool       ? "ZeltAudioPoolItem"
                                                         : "AdaptiveMusicItem";
        items.push_back({.source = Node::Create(name, GetNode())->AddComponent<AudioSource>()});
    }
}

void AudioManager::SetTrackVolume(ACollectionGroup track, float volume, float fadeTime) {
    // The earlier fade of this track has to end first, or both would write its volume every frame.
    // The new fade starts from the level the old one had reached.
    trackFaders[track].Stop();
    trackFaders[track] = Spawn(SetTrackVolumeInternal(engine::EnumName(track), volume, fadeTime));
}

float AudioManager::GetTrackVolume(ACollectionGroup track) const {
    return engine::AudioMixer::Volume(engine::EnumName(track));
}

// Gives null when every source is taken; no running sound is cut off to make room. Callers check
// the clip beforehand.
AMusicItem* AudioManager::Take(Pool& items, const AudioItemConfig& config, float startTime, bool loop) {
    // A source that was handed to another node may have gone with it.
    AMusicItem* item =
        engine::FirstOrNull(items, [](const auto& each) { return !each.playing && each.source; });
    if (!item) {
        return nullptr;
    }
    // An adaptive sound that was replaced early can leave its timed stop waiting on the freed
    // item.
    item->ending.Stop();
    item->playing = true;
    item->id = ++idGiver;
    AudioSource& source = *item->source;
    // Brings back a source whose node was moved under another parent during its last use.
    source.GetNode().SetParent(GetNode());
    source.GetNode().SetPosition(config.position);
    source.clip = config.clip;
    source.group = engine::EnumName(config.track);
    source.volume = config.volume;
    source.spatialBlend = config.spatialBlend;
    source.minDistance = config.minDistance;
    source.maxDistance = config.maxDistance;
    source.loop = loop;
    // A request carries no pitch, so a value left by ResetAudioSourceWithAudioProperties has to be
    // cleared here.
    source.pitch = 1;
    source.Seek(startTime);
    source.Play();
    return item;
}

uint64_t AudioManager::PlayOneShotSound(const AudioItemConfig& config) {
    AMusicItem* item = config.clip && config.volume != 0 ? Take(pool, config, 0, config.loop) : nullptr;
    if (!item) {
        return 0;
    }
    // A looping sound gets no timed stop and holds its source until StopSound is called with its
    // id. For the others, a StopSound that comes first clears the id, and then finishedCallback is
    // not called.
    if (!config.loop) {
        Spawn(StopSoundDelayed(item->id, config.clip->Length(), config.clearClip, config.finishedCallback));
    }
    return item->id;
}

Task<> AudioManager::PlayOneShotSoundDelayed(AudioItemConfig config, float duration) {
    co_await engine::Seconds(duration);
    PlayOneShotSound(config);
}

void AudioManager::StopSound(uint64_t id, float duration) {
    Spawn(StopSoundDelayed(id, duration, true, {}));
}

Task<> AudioManager::StopSoundDelayed(uint64_t id, float duration, bool clearClip,
                                      Callback<> finishedCallback) {
    co_await engine::Seconds(duration);
    AMusicItem* item = WithId(pool, id);
    if (!item) {
        co_return;
    }
    // Clearing the id makes any later stop for the same sound find nothing. Without clearClip the
    // item stays marked as playing, so Take does not hand it out and the clip can still be found
    // by name.
    item->id = 0;
    if (clearClip) {
        Free(*item);
    }
    finishedCallback();
}

// `decrement` and `delay` shape the fade of the old music; the new music starts at once. Fading
// items stay taken until they are silent, so the new music needs another source. With the
// defaults, music at volume 1 fades in about ten steps of 0.05 seconds.
uint64_t AudioManager::PlayMusicWithLoop(const AudioItemConfig& config, bool forceAdditive, float decrement,
                                         float delay, float audioStartTime) {
    if (!config.clip || config.clip->Length() < audioStartTime) {
        return 0;
    }
    for (AMusicItem& running : musicSources) {
        if (forceAdditive || !running.playing || !running.source) {
            continue;
        }
        // One that is on its way out does not count, or asking for it again would end in silence.
        if (running.source->clip == config.clip && !running.ending.IsRunning()) {
            Log::Error("Not playing a new track since it's the same as the one running");
            return 0;
        }
        FadeOut(running, decrement, delay);
    }
    const AMusicItem* item = Take(musicSources, config, audioStartTime, true);
    return item ? item->id : 0;
}

// Music that is already fading is still marked as playing, so its fade restarts from its current
// volume at this rate.
void AudioManager::StopMusic() {
    for (AMusicItem& item : musicSources) {
        if (item.playing) {
            FadeOut(item, stopDecrement, stopStepSeconds);
        }
    }
}

void AudioManager::FadeOut(AMusicItem& item, float decrement, float step) {
    item.ending.Stop();
    item.ending = Spawn(FadeOutAudioItem(item.id, decrement, step));
}

AMusicItem* AudioManager::Playing(uint64_t id) {
    for (Pool* items : {&pool, &musicSources, &adaptiveMusicSources}) {
        if (AMusicItem* item = WithId(*items, id)) {
            return item;
        }
    }
    return nullptr;
}

// An item is found again by its id after each wait: one that was taken for another sound has a new id.
Task<> AudioManager::FreeAfter(uint64_t id, float seconds) {
    co_await engine::Seconds(seconds);
    if (AMusicItem* item = Playing(id)) {
        Free(*item);
    }
}

// The decrement must be above 0, or the loop would not end while the sound is held. A volume of
// 0.25 with a decrement of 0.1 takes three steps, and the item is freed after the third wait.
Task<> AudioManager::FadeOutAudioItem(uint64_t id, float decrement, float step) {
    for (AMusicItem* item = Playing(id); item && item->source->volume > 0; item = Playing(id)) {
        item->source->volume -= decrement;
        co_await engine::Seconds(step);
    }
    if (AMusicItem* item = Playing(id)) {
        Free(*item);
    }
}

uint64_t AudioManager::PlayAdaptiveSound(const AudioItemConfig& config, uint64_t idToChange, float startTime,
                                         bool fadeExit) {
    if (!config.clip || config.volume == 0) {
        return 0;
    }
    // The flag stored with the old sound decides how it leaves, not the fadeExit of the new one.
    // An old sound that is freed at once makes its source available to the Take below.
    if (AMusicItem* replaced = WithId(adaptiveMusicSources, idToChange); replaced && replaced->fadeExit) {
        FadeOut(*replaced, adaptiveDecrement, adaptiveStepSeconds);
    } else if (replaced) {
        Free(*replaced);
    }
    AMusicItem* item = Take(adaptiveMusicSources, config, startTime, config.loop);
    if (!item) {
        return 0;
    }
    item->fadeExit = fadeExit;
    if (!config.loop) {
        // Only the rest of the clip is waited for: a 10 second clip started at 4 is freed after 6.
        item->ending = Spawn(FreeAfter(item->id, config.clip->Length() - startTime));
    }
    return item->id;
}

// Searches by clip, so it also finds stopped sources that kept theirs. If several hold the clip,
// music wins over adaptive sounds and those over one-shot sounds. The pool is returned too, so
// that the caller can grow the right one.
std::pair<AudioManager::Pool*, Ref<AudioSource>> AudioManager::FindHolder(const std::string& audioName) {
    const AudioPropertiesSO* audio = AudioDatabase::GetAudioByAudioName(audioName);
    const auto clip = audio ? audio->Clip() : nullptr;
    for (Pool* items : {&musicSources, &adaptiveMusicSources, &pool}) {
        for (const AMusicItem& item : *items) {
            // Without the check on `clip`, an unknown name would match the first freed source,
            // whose clip is null as well.
            if (clip && item.source && item.source->clip == clip) {
                return {items, item.source};
            }
        }
    }
    return {};
}

Ref<AudioSource> AudioManager::GetAMusicItemOfCurrentAudioPlayingByName(const std::string& audioName) {
    return IsKnown(audioName) ? FindHolder(audioName).second : nullptr;
}

// Searches all three pools, and gives 0 without logging when nothing holds the clip.
float AudioManager::GetCurrentTimeOfMusic(const std::string& audioName) {
    const auto source = FindHolder(audioName).second;
    return source ? source->Position() : 0;
}

float AudioManager::GetCurrentTimeOfMusic(uint64_t musicId) {
    return PositionOf(WithId(musicSources, musicId));
}

float AudioManager::GetCurrentTimeOfItem(uint64_t itemId) {
    return PositionOf(WithId(adaptiveMusicSources, itemId));
}

void AudioManager::PlayParentedSound(const std::string& clipName) {
    if (const auto source = GetAMusicItemOfCurrentAudioPlayingByName(clipName)) {
        source->Play();
    } else {
        Log::Error("AudioSource with audio {} was not found", clipName);
    }
}

void AudioManager::ResetAudioSourceWithAudioProperties(const std::string& audioName) {
    if (const auto source = GetAMusicItemOfCurrentAudioPlayingByName(audioName)) {
        // The name is known here, since the lookup above gives null for an unknown one.
        const AudioPropertiesSO& audio = *AudioDatabase::GetAudioByAudioName(audioName);
        source->volume = audio.volume;
        source->spatialBlend = audio.spatialBlend;
        source->pitch = audio.pitch;
        source->loop = audio.isLoop;
    }
}

void AudioManager::ChangeAudioGameObjectParentByName(const std::string& audioName, Ref<Node> parent) {
    const auto [items, source] = FindHolder(audioName);
    if (!IsKnown(audioName) || !source) {
        return;
    }
    source->GetNode().SetParent(parent);
    // Puts the source at the origin of its new parent.
    source->GetNode().SetLocalPosition(Vec3(0));
    Grow(*items, 1);
}

// The source must not be null at the call; after that it may vanish between frames. A fall covers
// the starting volume in one fadeTime, while a rise gains 0.3 per fadeTime, so reaching 1 takes
// about 3.3 of them.
Task<> AudioManager::ChangeVolumeByTime(bool isUpward, Ref<AudioSource> source, float volumeTarget,
                                        float fadeTime) {
    const float change = isUpward ? risePerFadeTime : -source->volume;
    if (isUpward) {
        source->volume = 0;
        source->Play();
    }
    // The product is positive while the target still lies ahead in the direction of the change, so
    // one test serves both ways. A fall that starts at 0 ends at once.
    while (source && fadeTime > 0 && (volumeTarget - source->volume) * change > 0) {
        source->volume += change * Time::Delta() / fadeTime;
        co_await engine::NextFrame();
    }
    if (!source) {
        co_return;
    }
    source->volume = isUpward ? volumeTarget : 0;
    if (!isUpward) {
        source->Stop();
    }
}

// One source plays both: the old music falls to silence before the clip is swapped and raised to
// volume 1. If the new name is unknown, the old music has stopped by then and nothing follows.
Task<> AudioManager::ChangeAudioWithInterpolation(std::string currentMusic, std::string newMusic,
                                                  float fadeTime) {
    const auto source = GetAMusicItemOfCurrentAudioPlayingByName(currentMusic);
    if (!source) {
        co_return;
    }
    co_await ChangeVolumeByTime(false, source, 0, fadeTime);
    if (const AudioPropertiesSO* audio = AudioDatabase::GetAudioByAudioName(newMusic); audio && source) {
        source->clip = audio->Clip();
        co_await ChangeVolumeByTime(true, source, 1, fadeTime);
    }
}

} // namespace trovelle
