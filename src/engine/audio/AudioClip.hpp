#pragma once

#include "engine/assets/DataAsset.hpp"

#include <filesystem>

namespace engine {

/// The sound in content/sounds/<name>.ogg. Content and `Assets::Load<AudioClip>` both call it by that name.
class AudioClip : public DataAsset {
public:
    explicit AudioClip(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }
    /// In seconds. The file is first read here, so listing every sound costs nothing at start-up.
    float Length() const;

    void Validate(Problems& problems) const override;

private:
    std::filesystem::path file;
    mutable float length = 0;

    DESCRIBED(AudioClip);
};

} // namespace engine
