/*
 * Turns names from the audio database into requests for AudioManager, which owns the sources. Most
 * calls look up the entry, build a request from it and pass it on; others find a source by the
 * clip it holds and act on it directly. Init has to run before sounds are played, because it makes
 * the engine create its pools. Track volumes come from the preferences, under the track's enum
 * name.
 */
#include "game/presentation/audio/ToolAudioManager.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/device/Preferences.hpp"
#include "game/presentation/audio/AudioManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

using engine::AudioSource;

namespace {
constexpr float usualDecrement = 0.1f;
constexpr float bareClipVolume = 0.6f;
} // namespace

void PlaySound(const std::string& name) {
    if (const auto audio = Zelt::AudioManager()) {
        audio->PlaySoundOneShotByName(name);
    }
}

DESCRIBE(ToolAudioManager, ZeltToolManager) {
    type.Field("aManager", &ToolAudioManager::aManager).Required();
    type.Method("PlaySFXByName", &ToolAudioManager::PlaySFXByName);
    type.Method("StopMusic", &ToolAudioManager::StopMusic);
}

// The pools are built first, then each track gets its stored volume, or full volume when none is
// stored. The event comes last, so its listeners can already play sounds at the right level.
void ToolAudioManager::Init() {
    aManager->InitializeAudioManagement();
    for (const ACollectionGroup track : engine::EnumValues<ACollectionGroup>()) {
        SetNormalizedVolumeLevelForTrack(track, engine::Preferences::GetFloat(engine::EnumName(track), 1));
    }
    OnAudioManagerInitialized->Raise();
}

// The request for an unknown sound has no clip, and the engine refuses it.
AudioItemConfig ToolAudioManager::Request(const AudioPropertiesSO* audio) const {
    if (!audio) {
        return {};
    }
    return {.track = audio->collectionGroup,
            .clip = audio->Clip(),
            .position = GetNode().Position(),
            .volume = audio->volume,
            .spatialBlend = audio->spatialBlend,
            .minDistance = audio->minDistance,
            .maxDistance = audio->maxDistance};
}

void ToolAudioManager::PlaySoundOneShotByName(const std::string& clipName, bool clearClip) {
    AudioItemConfig request = Request(AudioDatabase::GetAudioByAudioName(clipName));
    request.clearClip = clearClip;
    aManager->PlayOneShotSound(request);
}

void ToolAudioManager::PlaySoundOneShotByNameAndFolder(const std::string& folderName,
                                                       const std::string& clipName) {
    aManager->PlayOneShotSound(
        Request(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, clipName)));
}

uint64_t ToolAudioManager::PlaySoundWithCallback(const std::string& clipName, Callback<> callback) {
    AudioItemConfig request = Request(AudioDatabase::GetAudioByAudioName(clipName));
    request.finishedCallback = std::move(callback);
    return aManager->PlayOneShotSound(request);
}

// A bare clip has no database entry, so it gets a fixed volume and is fully spatial at this node's
// position. The track and the distances keep the request's defaults: SFX, 1 and 500.
uint64_t ToolAudioManager::PlayAudioClip(Ref<engine::AudioClip> clip) {
    return aManager->PlayOneShotSound(
        {.clip = clip, .position = GetNode().Position(), .volume = bareClipVolume, .spatialBlend = 1});
}

uint64_t ToolAudioManager::PlaySoundWithLoopByName(const std::string& musicName, bool forceAdditive) {
    return PlayLoop(AudioDatabase::GetAudioByAudioName(musicName), forceAdditive);
}

uint64_t ToolAudioManager::PlaySoundWithLoopByNameAndFolder(const std::string& folderName,
                                                            const std::string& musicName,
                                                            bool forceAdditive) {
    return PlayLoop(AudioDatabase::GetAudioByFolderNameAndAudioName(folderName, musicName), forceAdditive);
}

uint64_t ToolAudioManager::PlayLoop(const AudioPropertiesSO* audio, bool forceAdditive) {
    if (!audio) {
        return 0;
    }
    // A decrement of 0 would keep the old music's fade from ever finishing, so such entries use
    // the usual one. The rate belongs to the entry that is starting, but it is applied to the
    // music that gives way.
    const float decrement = audio->decrement > 0 ? audio->decrement : usualDecrement;
    return aManager->PlayMusicWithLoop(Request(audio), forceAdditive, decrement, audio->delay,
                                       audio->startTime);
}

// The entry's fadeExit is kept with the new sound and takes effect when that sound is itself
// replaced.
uint64_t ToolAudioManager::PlayAdaptiveSound(const std::string& audioName, uint64_t audioToReplace) {
    const AudioPropertiesSO* audio = AudioDatabase::GetAudioByAudioName(audioName);
    if (!audio) {
        return 0;
    }
    return aManager->PlayAdaptiveSound(Request(audio), audioToReplace, audio->startTime, audio->fadeExit);
}

void ToolAudioManager::StopAdaptiveSound(uint64_t audioId, float duration) {
    aManager->StopSound(audioId, duration);
}

// Works on the source alone. The pool item keeps its id and stays taken until its own timed stop
// or fade ends it. With clearClip false the source can still be found by this name.
void ToolAudioManager::StopCurrentAudioPlaying(const std::string& audioName, bool clearClip) {
    if (const auto source = GetAudioSourceOfAudioPlayingByName(audioName)) {
        source->Stop();
        if (clearClip) {
            source->clip = nullptr;
        }
    }
}

void ToolAudioManager::StopCurrentSFXPlaying(const std::string& audioName) {
    // Checked first so that a sound that is not held gets logged; StopCurrentAudioPlaying would
    // pass over it in silence.
    if (GetAudioSourceOfAudioPlayingByName(audioName)) {
        StopCurrentAudioPlaying(audioName);
    } else {
        Log::Error("NO SFX NAMED {} IS NOT PLAYING", audioName);
    }
}

void ToolAudioManager::StopMusic() {
    aManager->StopMusic();
}

void ToolAudioManager::ChangeVolumeOfCurrentAudioPlaying(const std::string& audioName, bool isUpward,
                                                         float volume, float fadeTime) {
    if (const auto source = GetAudioSourceOfAudioPlayingByName(audioName)) {
        // The fade runs as a routine of this component and works on the source directly, without
        // the pool item's own fade.
        StartRoutine(AudioManager::ChangeVolumeByTime(isUpward, source, volume, fadeTime));
    }
}

void ToolAudioManager::ChangeMusicWithInterpolation(const std::string& currentMusic,
                                                    const std::string& newMusic, float fadeTime) {
    StartRoutine(aManager->ChangeAudioWithInterpolation(currentMusic, newMusic, fadeTime));
}

void ToolAudioManager::ResetAudioSourceWithAudioProperties(const std::string& audioName) {
    aManager->ResetAudioSourceWithAudioProperties(audioName);
}

Ref<AudioSource> ToolAudioManager::SetSFXAudioGameObjectInNewParent(const std::string& audioName,
                                                                    Ref<Node> parent) {
    // Playing the sound is what loads its clip into a source. Passing false keeps that source
    // taken with its clip once the sound's time is over, so no other sound claims it.
    PlaySoundOneShotByName(audioName, false);
    return HandOver(audioName, parent);
}

Ref<AudioSource> ToolAudioManager::SetMusicAudioGameObjectInNewParent(const std::string& audioName,
                                                                      Ref<Node> parent, bool forceAdditive) {
    PlaySoundWithLoopByName(audioName, forceAdditive);
    return HandOver(audioName, parent);
}

// The clip must stay on the source when it is stopped, because both steps after that find the
// source by its clip. The result is null when no source holds the sound, for example when the pool
// was full.
Ref<AudioSource> ToolAudioManager::HandOver(const std::string& audioName, Ref<Node> parent) {
    StopCurrentAudioPlaying(audioName, false);
    ChangeAudioGameObjectParentByName(audioName, parent);
    return GetAudioSourceOfAudioPlayingByName(audioName);
}

void ToolAudioManager::ChangeAudioGameObjectParentByName(const std::string& audioName, Ref<Node> parent) {
    aManager->ChangeAudioGameObjectParentByName(audioName, parent);
}

void ToolAudioManager::PlayNewParentedSound(const std::string& clipName) {
    aManager->PlayParentedSound(clipName);
}

Ref<AudioSource> ToolAudioManager::GetAudioSourceOfAudioPlayingByName(const std::string& audioName) const {
    return aManager->GetAMusicItemOfCurrentAudioPlayingByName(audioName);
}

float ToolAudioManager::GetCurrentTimeForMusic(const std::string& name) const {
    return aManager->GetCurrentTimeOfMusic(name);
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(uint64_t id) const {
    return aManager->GetCurrentTimeOfItem(id);
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
    aManager->SetTrackVolume(group, volume, fadeTime);
}

void ToolAudioManager::SetNormalizedVolumeLevelForTrack(ACollectionGroup group, float volume,
                                                        float fadeTime) {
    constexpr float silent = engine::AudioMixer::silentDecibels;
    // Converts a linear share to decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero is
    // handled apart because its logarithm is minus infinity, and the clamp below keeps shares
    // above 1 from amplifying.
    const float decibels = volume > 0 ? 20 * std::log10(volume) : silent;
    SetVolumeLevelForTrack(group, engine::Clamp(decibels, silent, 0.0f), fadeTime);
}

// Reads the preference and not the mixer, so a change that has not been stored does not show here.
float ToolAudioManager::GetVolumeLevelForTrack(ACollectionGroup group) const {
    return engine::Preferences::GetFloat(engine::EnumName(group));
}

// Reads the mixer, so during a fade it gives the level reached so far.
float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
    return aManager->GetTrackVolume(group);
}

} // namespace trovelle
