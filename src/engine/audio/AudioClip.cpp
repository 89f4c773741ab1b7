#include "engine/audio/AudioClip.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/audio/SoundReader.hpp"

namespace engine {
namespace {

const AssetLoader loader(typeid(AudioClip), [](const std::string& name) -> std::unique_ptr<DataAsset> {
    const auto file = Assets::Locate("sounds/" + name + ".ogg");
    return file ? std::make_unique<AudioClip>(*file) : nullptr;
});

} // namespace

DESCRIBE(AudioClip, DataAsset) {}

float AudioClip::Length() const {
    if (length == 0) {
        length = SoundReader(file).Seconds();
    }
    return length;
}

void AudioClip::Validate(Problems& problems) const {
    try {
        Length();
    } catch (const std::runtime_error& error) {
        problems.Add("{}", error.what());
    }
}

} // namespace engine
