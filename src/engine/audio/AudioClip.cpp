#include "engine/audio/AudioClip.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/audio/OggPages.hpp"
#include "engine/audio/SoundReader.hpp"

namespace engine {
namespace {

const AssetLoader loader(typeid(AudioClip), [](const std::string& name) -> std::unique_ptr<DataAsset> {
    const auto file = Assets::Locate("sounds/" + name + ".ogg");
    return file ? std::make_unique<AudioClip>(*file) : nullptr;
});

} // namespace

DESCRIBE(AudioClip, DataAsset) {}

// A screen that opens plays a sound that may not have been played before, in the same frame.
float AudioClip::Length() const {
    if (length == 0) {
        length = OggVorbisSeconds(file).value_or(0);
    }
    if (length == 0) {
        length = SoundReader(file).Seconds();
    }
    return length;
}

void AudioClip::Validate(Problems& problems) const {
    try {
        // Opening it to decode finds faults that the length alone does not show.
        const SoundReader reader(file);
    } catch (const std::runtime_error& error) {
        problems.Add("{}", error.what());
    }
}

} // namespace engine
