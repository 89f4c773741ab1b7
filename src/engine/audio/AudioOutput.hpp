#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// One sound on its way to the speakers; it falls silent when this object goes.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    virtual ~Voice() = default;
    /// Call once a frame. False once the sound has ended.
    virtual bool Update(Settings settings) = 0;
};

/// The sound card. It stays closed under the driver and in most tests, where nothing is decoded.
namespace AudioOutput {

/// Without a sound card this logs a warning and the game stays silent.
bool Open();
/// Every voice must be gone by now.
void Close();
/// Holds all sound while the game is in the background.
void SetPaused(bool paused);

/// Short sounds are decoded once and kept; long ones are streamed. Null while the output is closed.
std::unique_ptr<Voice> Play(const std::filesystem::path& file, float clipSeconds, float startSeconds,
                            Voice::Settings settings);

} // namespace AudioOutput
} // namespace engine
