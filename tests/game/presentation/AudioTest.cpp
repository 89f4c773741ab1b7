/*
 * Plays sounds by name through the audio manager, lets time pass, and judges by the ids returned,
 * by which sources still sound and by the volume of the music group. An id of 0 means that nothing
 * was started. The fixture builds and initialises a manager for each test, so ids and sources
 * start afresh.
 */
#include "engine/audio/AudioSource.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {
using namespace support;

class Audio : public testing::Test {
protected:
    // The member declared below is already built when this body runs, since members are
    // initialised before it.
    Audio() { audio->Init(); }

    bool Sounds(const std::string& name) const {
        const auto source = audio->GetAudioSourceOfAudioPlayingByName(name);
        return source && source->IsPlaying();
    }

    Ref<ToolAudioManager> audio =
        Build(R"({"use": "scenes/game/managers/Audio"})")->GetComponent<ToolAudioManager>();
};

TEST_F(Audio, DropsTheEleventhSoundAndFreesSourcesAtTheEnd) {
    int finished = 0;
    const Callback<> count(audio, [&] { ++finished; });
    EXPECT_EQ(audio->PlaySoundWithCallback("nothing", count), 0u);
    // Ten sounds take the ids 2 to 11. The eleventh is refused and uses up no id, as the next one
    // to play gets 12. Names match whatever their case.
    for (uint64_t id = 2; id < 12; ++id) {
        EXPECT_EQ(audio->PlaySoundWithCallback("sfx_TAP", count), id);
    }
    EXPECT_EQ(audio->PlaySoundWithCallback("SFX_Tap", count), 0u);
    RunSeconds(3);
    // Only the ten that played call back; the unknown name and the refused sound do not.
    EXPECT_EQ(finished, 10);
    EXPECT_EQ(audio->PlaySoundWithCallback("SFX_Tap"), 12u);
}

TEST_F(Audio, NewMusicFadesTheOldOut) {
    audio->PlaySoundWithLoopByName("Trovelle_Store");
    // Music that is already playing is not started over.
    EXPECT_EQ(audio->PlaySoundWithLoopByName("Trovelle_Store"), 0u);
    audio->PlaySoundWithLoopByName("Trovelle_Tutorial");
    EXPECT_TRUE(Sounds("Trovelle_Store"));
    RunSeconds(1);
    EXPECT_FALSE(Sounds("Trovelle_Store"));
    EXPECT_TRUE(Sounds("Trovelle_Tutorial"));

    audio->StopMusic();
    // The stopped piece no longer counts as playing, so it may start again, and the fade of its
    // earlier run must not silence the new one.
    EXPECT_NE(audio->PlaySoundWithLoopByName("Trovelle_Tutorial"), 0u);
    RunSeconds(2);
    EXPECT_TRUE(Sounds("Trovelle_Tutorial"));
}

TEST_F(Audio, AdaptiveSoundsReplaceEachOther) {
    uint64_t id = 0;
    for (int round = 0; round < 6; ++round) {
        // Handing over the last id lets the new sound take that one's place. Its time then reads 2
        // each round, as it starts from zero.
        id = audio->PlayAdaptiveSound(round % 2 ? "Adaptive02" : "Adaptive01", id);
        RunSeconds(2);
        EXPECT_NEAR(audio->GetCurrentTimeForAdaptiveAudio(id), 2, 0.1);
    }
    EXPECT_FALSE(Sounds("Adaptive01"));
}

TEST_F(Audio, StartsWithTheVolumeThatTheSliderSet) {
    // Decibels are 20 times the base-ten logarithm of the volume: 0.5 gives -6.02. A stored 3 is
    // held to 1, which is 0 dB, and zero or less goes to the floor of -80.
    for (const auto [stored, decibels] : {std::pair{0.5f, -6.02f}, {3, 0}, {0, -80}, {-1, -80}}) {
        engine::Preferences::SetFloat("MUSIC", stored);
        audio->Init();
        EXPECT_NEAR(audio->GetVolumeForTrack(ACollectionGroup::MUSIC), decibels, 0.01) << stored;
    }
}

// The ear hears decibels: the slider snaps at its ends and spares the mixer steps that nobody would hear.
TEST_F(Audio, TheVolumeSliderSnapsAtItsEndsAndSendsOnlyAudibleSteps) {
    const auto slider = Build(R"({ "use": "ui/Slider", "MirelSliderVolume": { "offValue": -80 } })")
                            ->GetComponent<engine::Slider>();
    RunFrames();
    struct Step {
        float dragged;
        float shown;
        float decibels;
    };
    // The rows run in order, each from where the last left the slider. From 0.993 to 0.9929 is
    // less than a thousandth of a decibel, so the same -0.061 is expected while the slider still
    // shows the new value.
    for (const auto [dragged, shown, decibels] : {Step{0.5f, 0.5f, -6.02f},
                                                  {0.995f, 1, 0},
                                                  {0.993f, 0.993f, -0.061f},
                                                  {0.9929f, 0.9929f, -0.061f},
                                                  {0.98f, 0.98f, -0.175f},
                                                  {0.00005f, 0, -80}}) {
        slider->SetValue(dragged);
        EXPECT_FLOAT_EQ(slider->Value(), shown) << dragged;
        EXPECT_NEAR(audio->GetVolumeForTrack(ACollectionGroup::MUSIC), decibels, 0.001) << dragged;
    }
}

} // namespace
} // namespace trovelle
