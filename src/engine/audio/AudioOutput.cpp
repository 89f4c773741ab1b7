/*
 * Plays sound files through OpenAL, choosing by length between two kinds of voice. A short clip is
 * decoded whole into a buffer that its voices share until Close; a long one gets a reader of its
 * own and a ring of small buffers, which Update refills as they are played. Both kinds need the
 * context that Open makes current, and voices must be released before Close destroys it.
 */
#include "engine/audio/AudioOutput.hpp"

#include "engine/audio/SoundReader.hpp"
#include "engine/base/Log.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <map>
#include <utility>

namespace engine {
namespace {

// Bounds what one kept sound costs: 8 seconds of 16-bit stereo at 44100 Hz take about 2.8 MB.
constexpr float longestKeptSeconds = 8;
// Two seconds in hand carry the music over the longest frame of a scene load.
constexpr float chunkSeconds = 0.25f;
constexpr std::size_t chunkCount = 8;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::filesystem::path, ALuint> keptBuffers;

// False when the reader has nothing left; the buffer then keeps what it held.
bool Fill(ALuint buffer, SoundReader& reader, float seconds) {
    const std::vector<std::int16_t> samples = reader.Read(seconds);
    if (samples.empty()) {
        return false;
    }
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), reader.SampleRate());
    return true;
}

ALuint KeptBuffer(const std::filesystem::path& file) {
    if (!keptBuffers.contains(file)) {
        // The reader comes before the map entry: if it throws, no entry without a sound stays
        // behind for later calls to find.
        SoundReader reader(file);
        alGenBuffers(1, &keptBuffers[file]);
        Fill(keptBuffers[file], reader, reader.Seconds());
    }
    return keptBuffers[file];
}

/// An OpenAL source.
class Source {
public:
    Source() { alGenSources(1, &id); }
    // A copy would delete the same source twice.
    Source(const Source&) = delete;
    ~Source() { alDeleteSources(1, &id); }

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }
    bool IsPlaying() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    void Apply(Voice::Settings settings) const {
        alSourcef(id, AL_GAIN, settings.gain);
        alSourcef(id, AL_PITCH, settings.pitch);
    }

    ALuint id = 0;
};

class KeptVoice final : public Voice {
public:
    KeptVoice(const std::filesystem::path& file, float startSeconds, Settings settings) {
        alSourcei(source.id, AL_BUFFER, static_cast<ALint>(KeptBuffer(file)));
        // An offset set before playback takes effect when it starts.
        alSourcef(source.id, AL_SEC_OFFSET, startSeconds);
        Update(settings);
        alSourcePlay(source.id);
    }

    bool Update(Settings settings) override {
        source.Apply(settings);
        alSourcei(source.id, AL_LOOPING, settings.loop);
        return source.IsPlaying();
    }

private:
    Source source;
};

class StreamedVoice final : public Voice {
public:
    StreamedVoice(const std::filesystem::path& file, float startSeconds, Settings settings) : reader(file) {
        reader.Seek(startSeconds);
        alGenBuffers(chunkCount, chunks.data());
        for (const ALuint chunk : chunks) {
            Queue(chunk, settings.loop);
        }
        Update(settings);
    }

    ~StreamedVoice() override {
        // OpenAL refuses to delete a buffer that is still queued, so the source is stopped and its
        // queue detached first.
        alSourceStop(source.id);
        alSourcei(source.id, AL_BUFFER, 0);
        alDeleteBuffers(chunkCount, chunks.data());
    }

    bool Update(Settings settings) override {
        source.Apply(settings);
        // Played chunks come off the front and go back on the end with new sound. One that finds
        // no more sound is not queued again, so the queue drains and Update at last returns false.
        for (int played = source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(source.id, 1, &chunk);
            Queue(chunk, settings.loop);
        }
        const bool soundLeft = source.Get(AL_BUFFERS_QUEUED) > 0;
        // A source also stops when it runs dry.
        if (soundLeft && !source.IsPlaying()) {
            alSourcePlay(source.id);
        }
        return soundLeft;
    }

private:
    void Queue(ALuint chunk, bool loop) {
        bool filled = Fill(chunk, reader, chunkSeconds);
        // Looping is done by rewinding the reader, as AL_LOOPING would repeat just the queued
        // chunks.
        if (!filled && loop) {
            reader.Seek(0);
            filled = Fill(chunk, reader, chunkSeconds);
        }
        if (filled) {
            alSourceQueueBuffers(source.id, 1, &chunk);
        }
    }

    SoundReader reader;
    Source source;
    std::array<ALuint, chunkCount> chunks{};
};

} // namespace

bool AudioOutput::Open() {
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("There is no sound device; the game will be silent");
        // Clears up a device that opened but got no usable context.
        Close();
        return false;
    }
    return true;
}

void AudioOutput::Close() {
    for (const auto& [file, buffer] : keptBuffers) {
        alDeleteBuffers(1, &buffer);
    }
    keptBuffers.clear();
    if (context) {
        // A context must not be current when it is destroyed, and must go before its device.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) {
        alcCloseDevice(std::exchange(device, nullptr));
    }
}

void AudioOutput::SetPaused(bool paused) {
    if (device) {
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
    }
}

std::unique_ptr<Voice> AudioOutput::Play(const std::filesystem::path& file, float clipSeconds,
                                         float startSeconds, Voice::Settings settings) {
    if (!context) {
        return nullptr;
    }
    if (clipSeconds > longestKeptSeconds) {
        return std::make_unique<StreamedVoice>(file, startSeconds, settings);
    }
    return std::make_unique<KeptVoice>(file, startSeconds, settings);
}

} // namespace engine
