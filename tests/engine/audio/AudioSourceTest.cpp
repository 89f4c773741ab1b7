/*
 * Checks that sources keep their position and end on time without an output, how their gain is
 * made up, and that looping and ending also hold on an open output. The fixture writes a silent
 * sound file of the wanted length to a temporary folder and hangs it on a new source.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/base/Files.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <thread>

namespace engine {

class Sound : public testing::Test {
protected:
    void TearDown() override {
        // The scene is reset before the output closes; the folder, being a member, outlives both
        // steps.
        Runtime::Reset();
        AudioOutput::Close();
    }

    Ref<AudioSource> SourceOf(float seconds) {
        // The name comes from the length, so sources of equal length in one test would share and
        // rewrite one file.
        const auto file = folder.Path() / (std::to_string(seconds) + ".ogg");
        SF_INFO format{.samplerate = 8000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        const std::vector<float> silence(static_cast<std::size_t>(seconds * 8000));
        SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &format);
        sf_write_float(sound, silence.data(), std::ssize(silence));
        sf_close(sound);

        const Ref<AudioSource> source = Node::Create("Source")->AddComponent<AudioSource>();
        source->clip = static_cast<AudioClip&>(Assets::Keep(std::make_unique<AudioClip>(file), {}));
        return source;
    }

    TemporaryFolder folder;
};

TEST_F(Sound, KeepsTimeWithoutADeviceWhateverTheTimeScale) {
    const Ref<AudioSource> source = SourceOf(2);
    Time::SetScale(0);
    source->pitch = 2;
    source->loop = true;
    source->Seek(1.5f);
    source->Play();
    Runtime::Step(0.5);
    // Pitch 2 plays 1 s of sound in 0.5 s: 1.5 + 1 = 2.5 wraps to 0.5 in a clip of 2 s.
    EXPECT_FLOAT_EQ(source->Position(), 0.5f);

    source->loop = false;
    // At 0.5 + 1.4 = 1.9 the clip still plays; the next 0.2 passes its end.
    Runtime::Step(0.7);
    EXPECT_TRUE(source->IsPlaying());
    Runtime::Step(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, GainCombinesVolumeMixerAndDistance) {
    const Ref<AudioSource> source = SourceOf(1);
    Node::Create("Ear")->AddComponent<AudioListener>()->GetNode().SetPosition(Vec2(4, 0));
    source->group = "Effects";
    source->volume = 0.5f;
    source->spatialBlend = 1;
    AudioMixer::SetVolume("Effects", -20);
    // A level of -20 dB is a factor of 10^(-20 / 20) = 0.1, and the distance of 4 gives 1 / 4.
    EXPECT_FLOAT_EQ(source->Gain(), 0.5f * 0.1f * 0.25f);
    AudioMixer::SetVolume(AudioMixer::master, AudioMixer::silentDecibels);
    EXPECT_EQ(source->Gain(), 0);
}

TEST_F(Sound, KeptAndStreamedVoicesEndUnlessTheyLoop) {
    // Makes OpenAL Soft use its null backend, which needs no sound card; it must be set before the
    // output opens.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ASSERT_TRUE(AudioOutput::Open());
    for (const float seconds : {1.f, 20.f}) {
        const Ref<AudioSource> looping = SourceOf(seconds);
        const Ref<AudioSource> once = SourceOf(seconds + 1);
        looping->loop = true;
        // Starts 0.02 s before its end, the other voice 0.2 s before its own, so the loop should
        // have wrapped by the time that one stops.
        looping->Seek(seconds - 0.02f);
        looping->Play();
        once->Seek(seconds + 0.8f);
        once->Play();
        for (int frame = 0; once->IsPlaying() && frame < 2000; ++frame) {
            // The output keeps real time, so the wait sleeps as long as it steps. The bound of
            // 2000 turns, at least 10 s, ends it if the voice does not stop.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Runtime::Step(0.005);
        }
        EXPECT_FALSE(once->IsPlaying()) << seconds;
        EXPECT_TRUE(looping->IsPlaying()) << seconds;
    }
}

} // namespace engine
