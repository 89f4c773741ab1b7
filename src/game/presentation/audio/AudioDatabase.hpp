#pragma once

#include "engine/audio/AudioClip.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A volume track. Its name is also that of its mixer group and the key of its setting.
NAMED_ENUM(ACollectionGroup, SFX, MUSIC);

/// A named sound and how it is played.
struct AudioPropertiesSO {
    std::string dataName;
    /// Left out, it is the clip of the same name.
    Ref<engine::AudioClip> audioClip;
    ACollectionGroup collectionGroup = ACollectionGroup::SFX;
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float pitch = 1;
    bool isLoop = false;
    float startTime = 0;
    /// The music before this one loses `decrement` of its volume every `delay` seconds.
    float decrement = 0.1f;
    float delay = 0;
    /// An adaptive sound fades out when it is replaced.
    bool fadeExit = false;

    Ref<engine::AudioClip> Clip() const;

    DESCRIBED(AudioPropertiesSO);
};

/// The sounds of one feature: an asset in content/AudioManager/.
class AudioFoldersSO : public DataAsset {
public:
    const std::string& DataName() const { return dataName; }
    const std::vector<AudioPropertiesSO>& Audios() const { return audios; }

    void Validate(engine::Problems& problems) const override;

private:
    std::string dataName;
    std::vector<AudioPropertiesSO> audios;

    DESCRIBED(AudioFoldersSO);
};

/// Every sound that the game can play. The lookups ignore case, and give null for an unknown name.
class AudioDatabase {
public:
    static const std::vector<Ref<AudioFoldersSO>>& GetAllFolders();
    static std::vector<const AudioPropertiesSO*> GetAllAudios();
    static const AudioPropertiesSO* GetAudioByAudioName(std::string_view name);
    static const AudioPropertiesSO* GetAudioByFolderNameAndAudioName(std::string_view folderName,
                                                                     std::string_view audioName);
    // These two want the sound's name in its exact case.
    static bool AudioExistsByName(std::string_view audioName);
    static bool AudioExistsByFolderAndAudioName(std::string_view folderName, std::string_view audioName);
};

} // namespace trovelle
