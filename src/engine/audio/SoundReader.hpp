#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Decodes a mono or stereo sound file piece by piece.
class SoundReader {
public:
    /// Throws when the file is not such a sound.
    explicit SoundReader(const std::filesystem::path& path);
    ~SoundReader();

    int Channels() const;
    int SampleRate() const;
    float Seconds() const;

    void Seek(float seconds);
    /// The next samples, channels interleaved; fewer than asked for at the end, then none.
    std::vector<std::int16_t> Read(float seconds);

private:
    struct File;
    std::unique_ptr<File> file;
};

} // namespace engine
