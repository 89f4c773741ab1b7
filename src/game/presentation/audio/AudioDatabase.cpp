/*
 * Finds sounds by name in folder assets, which are loaded on first use and then kept. Every lookup
 * by name goes through one search that walks the folders in order and the sounds within each, so
 * the first match wins when a name occurs twice. The results point into the loaded folders and are
 * not copies.
 */
#include "game/presentation/audio/AudioDatabase.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {

using engine::EqualsIgnoringCase;

namespace {
Global<std::vector<Ref<AudioFoldersSO>>> audioFolders;

// Since the lookup ignores case, a name that differs from the sound's only in case passes this
// check too.
const engine::NameCheck soundsExist(engine::AssetKind::Sound, [](const std::string& name) {
    return AudioDatabase::GetAudioByAudioName(name) != nullptr;
});

enum class Case { Ignore, Match };

/// Without a folder's name it searches them all.
const AudioPropertiesSO* Find(std::optional<std::string_view> folderName, std::string_view name, Case rule) {
    for (const auto& folder : AudioDatabase::GetAllFolders()) {
        // The folder's name is compared without case under either rule; `rule` governs the sound's
        // name alone.
        if (folderName && !EqualsIgnoringCase(folder->DataName(), *folderName)) {
            continue;
        }
        for (const AudioPropertiesSO& audio : folder->Audios()) {
            // Asked for "sfx_pop1", Ignore finds a sound named "SFX_Pop1" and Match does not.
            if (rule == Case::Match ? audio.dataName == name : EqualsIgnoringCase(audio.dataName, name)) {
                // The address is that of the element in the folder's own list, so the loops must
                // go by reference, and the pointer holds only while that list is unchanged.
                return &audio;
            }
        }
    }
    return nullptr;
}
} // namespace

DESCRIBE(AudioPropertiesSO) {
    type.Field("dataName", &AudioPropertiesSO::dataName).Required();
    type.Field("audioClip", &AudioPropertiesSO::audioClip);
    type.Field("collectionGroup", &AudioPropertiesSO::collectionGroup);
    type.Field("volume", &AudioPropertiesSO::volume);
    type.Field("spatialBlend", &AudioPropertiesSO::spatialBlend);
    type.Field("minDistance", &AudioPropertiesSO::minDistance);
    type.Field("maxDistance", &AudioPropertiesSO::maxDistance);
    type.Field("pitch", &AudioPropertiesSO::pitch);
    type.Field("isLoop", &AudioPropertiesSO::isLoop);
    type.Field("startTime", &AudioPropertiesSO::startTime);
    type.Field("decrement", &AudioPropertiesSO::decrement);
    type.Field("delay", &AudioPropertiesSO::delay);
    type.Field("fadeExit", &AudioPropertiesSO::fadeExit);
}

DESCRIBE(AudioFoldersSO, DataAsset) {
    type.Field("dataName", &AudioFoldersSO::dataName).Required();
    type.Field("audios", &AudioFoldersSO::audios);
}

Ref<engine::AudioClip> AudioPropertiesSO::Clip() const {
    // A clip set on the sound wins over one of the same name, so several sounds can play one clip
    // with different settings.
    return audioClip ? audioClip : engine::Assets::Load<engine::AudioClip>(dataName);
}

void AudioFoldersSO::Validate(engine::Problems& problems) const {
    for (const AudioPropertiesSO& audio : audios) {
        // Asking Clip() rather than reading the field lets a sound without a clip of its own pass
        // when one bears its name.
        if (const auto clip = audio.Clip()) {
            clip->Validate(problems);
        } else {
            problems.Add("the sound \"{}\" has no clip", audio.dataName);
        }
    }
}

const std::vector<Ref<AudioFoldersSO>>& AudioDatabase::GetAllFolders() {
    // An empty list means not loaded yet, so if no folders are found, the next call tries again.
    if (audioFolders->empty()) {
        *audioFolders = engine::Assets::LoadAll<AudioFoldersSO>("AudioManager");
    }
    return *audioFolders;
}

std::vector<const AudioPropertiesSO*> AudioDatabase::GetAllAudios() {
    std::vector<const AudioPropertiesSO*> all;
    for (const auto& folder : GetAllFolders()) {
        for (const AudioPropertiesSO& audio : folder->Audios()) {
            // A name that occurs in two folders is listed twice here, though a search by name
            // alone reaches only the first.
            all.push_back(&audio);
        }
    }
    return all;
}

const AudioPropertiesSO* AudioDatabase::GetAudioByAudioName(std::string_view name) {
    return Find(std::nullopt, name, Case::Ignore);
}

const AudioPropertiesSO* AudioDatabase::GetAudioByFolderNameAndAudioName(std::string_view folderName,
                                                                         std::string_view audioName) {
    // Null means either that no folder has this name or that the folder lacks the sound.
    return Find(folderName, audioName, Case::Ignore);
}

bool AudioDatabase::AudioExistsByName(std::string_view audioName) {
    // This can be false for a name that GetAudioByAudioName does find, when only the case differs.
    return Find(std::nullopt, audioName, Case::Match) != nullptr;
}

bool AudioDatabase::AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName) {
    return Find(folderName, audioName, Case::Match) != nullptr;
}

} // namespace trovelle
