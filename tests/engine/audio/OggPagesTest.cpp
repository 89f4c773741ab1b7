/*
 * Checks that the length OggVorbisSeconds gives equals the one SoundReader finds in the same file,
 * and that a cut, foreign or absent file yields nullopt. WriteSound encodes a made-up wave through
 * libsndfile into a scratch folder, and the tests measure that file or a spoilt copy of its bytes.
 * The sounds that ContentFiles lists go through the same comparison.
 */
#include "engine/audio/OggPages.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/assets/ContentFiles.hpp"
#include "engine/audio/SoundReader.hpp"
#include "engine/base/Files.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

namespace engine {
namespace {

std::filesystem::path WriteSound(const std::filesystem::path& file, int rate, int channels, long frames) {
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (size_t index = 0; index < samples.size(); ++index) {
        // A sawtooth from -0.5 up to about 0.49 (96 / 97 - 0.5), which stays inside the -1 to 1
        // range of float samples.
        samples[index] = static_cast<float>(index % 97) / 97 - 0.5f;
    }
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &format);
    // The count is of single samples, not frames: 300000 stereo frames are 600000 items.
    sf_write_float(sound, samples.data(), std::ssize(samples));
    // Closing finishes the encoding; until then the file may lack its last pages.
    sf_close(sound);
    return file;
}

// The length read from the pages must be the one that decoding the file finds, to the last frame.
TEST(OggPages, GiveTheLengthThatDecodingFinds) {
    TemporaryFolder folder;
    const struct {
        int rate;
        int channels;
        long frames;
    } cases[] = {{8000, 1, 1}, {22050, 1, 12345}, {44100, 2, 44100 * 3 + 17}, {48000, 2, 300000}};
    for (const auto& each : cases) {
        const auto file = WriteSound(folder.Path() / (std::to_string(each.frames) + ".ogg"), each.rate,
                                     each.channels, each.frames);
        EXPECT_EQ(OggVorbisSeconds(file), SoundReader(file).Seconds()) << file;
    }
    const std::vector<std::string> sounds = ContentFiles::List("sounds", ".ogg");
    // Without this, an empty list would let the loop below pass with nothing compared.
    EXPECT_FALSE(sounds.empty());
    for (const std::string& name : sounds) {
        const auto file = Assets::Locate(name + ".ogg");
        ASSERT_TRUE(file) << name;
        EXPECT_EQ(OggVorbisSeconds(*file), SoundReader(*file).Seconds()) << name;
    }
}

TEST(OggPages, GiveNoneForWhatIsNoWholeVorbisStream) {
    TemporaryFolder folder;
    const auto whole = WriteSound(folder.Path() / "whole.ogg", 8000, 1, 40000);
    const std::string bytes = *ReadFile(whole);
    const auto written = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.Path() / name, std::ios::binary) << text;
        return folder.Path() / name;
    };
    // Only the end of the file is lost, so the headers at its start still read as Vorbis.
    EXPECT_EQ(OggVorbisSeconds(written("cut.ogg", bytes.substr(0, bytes.size() - 10))), std::nullopt);
    EXPECT_EQ(OggVorbisSeconds(written("text.ogg", "not a sound at all")), std::nullopt);
    EXPECT_EQ(OggVorbisSeconds(folder.Path() / "missing.ogg"), std::nullopt);
}

} // namespace
} // namespace engine
