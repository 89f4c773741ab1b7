#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// How long an Ogg Vorbis file plays, read from the rate in its first page and the position at its last.
/// Opening it to decode would set up its codebooks, which takes the best part of a millisecond; this reads
/// two small pieces of the file. None when the file does not look like a single plain Vorbis stream.
std::optional<float> OggVorbisSeconds(const std::filesystem::path& file);

} // namespace engine
