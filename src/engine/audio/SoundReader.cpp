/*
 * Wraps libsndfile. Times in seconds become frames, one sample per channel, and Read decodes from
 * wherever the last Read or Seek left the file.
 */
#include "engine/audio/SoundReader.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace engine {

struct SoundReader::File {
    sf_count_t FramesIn(float seconds) const {
        // Rounds up, so that a request for any positive time covers at least one frame: 0.25 s at
        // 22050 Hz is 5513 frames, not 5512.
        return static_cast<sf_count_t>(std::ceil(static_cast<double>(seconds) * info.samplerate));
    }

    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

SoundReader::SoundReader(const std::filesystem::path& path) : file(std::make_unique<File>()) {
    file->handle.reset(sf_open(path.c_str(), SFM_READ, &file->info));
    if (!file->handle) {
        throw std::runtime_error(path.string() + " cannot be read as a sound: " + sf_strerror(nullptr));
    }
    // SF_COUNT_MAX stands for a length the library could not find out, which Seconds and Seek
    // could not work with.
    if (file->info.channels > 2 || file->info.frames <= 0 || file->info.frames == SF_COUNT_MAX) {
        throw std::runtime_error(path.string() + " is empty, cut short or has more than two channels");
    }
}

// Defined here because unique_ptr needs the complete File to delete it.
SoundReader::~SoundReader() = default;

int SoundReader::Channels() const {
    return file->info.channels;
}

int SoundReader::SampleRate() const {
    return file->info.samplerate;
}

float SoundReader::Seconds() const {
    return static_cast<float>(static_cast<double>(file->info.frames) / file->info.samplerate);
}

void SoundReader::Seek(float seconds) {
    // A time past the end lands on the end, where Read returns nothing.
    sf_seek(file->handle.get(), std::clamp<sf_count_t>(file->FramesIn(seconds), 0, file->info.frames),
            SEEK_SET);
}

std::vector<std::int16_t> SoundReader::Read(float seconds) {
    // A lossy file may overshoot full scale, which the library's own conversion would wrap into a click.
    std::vector<float> decoded(static_cast<std::size_t>(file->FramesIn(seconds) * Channels()));
    // The count is in samples, not frames, and is 0 at the end.
    decoded.resize(
        static_cast<std::size_t>(sf_read_float(file->handle.get(), decoded.data(), std::ssize(decoded))));
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX);
    });
    return samples;
}

} // namespace engine
