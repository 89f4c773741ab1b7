/*
 * Runs small effects frame by frame and checks how they end: particles and timed effects that go
 * back to be used again, icons that fly to a counter, a sway, haptics and the sorting of sprites.
 * Flying icons report through three callbacks, each adding a letter to a string, so one comparison
 * shows both how many reports came and in what order.
 */
#include "engine/device/Haptics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/motion/DecoyToonSway.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/particles/CurvedAnimation.hpp"
#include "game/presentation/particles/ParticleController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/presentation/sprites/AutoSortingGrid.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {
using namespace support;

Ref<ParticlesManager> BuildEffects() {
    return Build(R"({"use": "scenes/game/managers/Effects"})")->GetComponent<ParticlesManager>();
}

TEST(Effects, ParticlesAreReusedOnceTheyHaveEnded) {
    const auto effects = BuildEffects();
    const auto first = effects->PlayParticleNotPlaying("VFX_Poof", {1, 1});
    // The first is still playing, so a second one is needed; after two seconds the first has ended
    // and is handed out again.
    EXPECT_NE(effects->PlayParticleNotPlaying("VFX_Poof", {2, 2}), first);
    RunSeconds(2);
    EXPECT_EQ(effects->PlayParticleNotPlaying("VFX_Poof", {3, 3}), first);
    EXPECT_FALSE(effects->PlayParticleNotPlaying("Nothing", {0, 0}));
}

TEST(Effects, AReusedTimedEffectGetsItsWholeLife) {
    Provide("effects/timed/Sample", R"({"ParticleGameObject": {"lifeTime": 2}})");
    const auto effects = BuildEffects();
    const auto shown = effects->PlaceBDF("Sample", {0, 0});
    RunSeconds(1.5);
    // Hidden half a second before its end and placed again, the effect must not keep the old
    // countdown: 1.5 seconds later it still shows, and after 2.5 it has gone.
    shown->SetActive(false);
    EXPECT_EQ(effects->PlaceBDF("Sample", {0, 0}), shown);
    RunSeconds(1.5);
    EXPECT_TRUE(shown->ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST(Effects, ABunchReportsEachDepartureAndArrival) {
    Build(R"({"Camera": {}})");
    const auto icons =
        Build(R"({"use": "scenes/game/interface/FlyingIcons"})")->GetComponent<ParticleController>();
    std::string heard;
    icons->SpawnBunch({.steps = 3,
                       .delay = 0.05f,
                       .endCallback = {icons, [&] { heard += "E"; }},
                       .intervalCallback = {icons, [&] { heard += "i"; }},
                       .spawnCallback = {icons, [&] { heard += "s"; }}},
                      {0, 0}, {}, eParticleTarget::coins);
    RunSeconds(2);
    // All three leave, 0.05 seconds apart, before any arrives. The last arrival reports as the end
    // instead of as an interval.
    EXPECT_EQ(heard, "sssiiE");
}

TEST(Effects, FlightsArriveAtOnceWhenAScreenOpensOverThem) {
    Build(R"({"Camera": {}})");
    const auto icons =
        Build(R"({"use": "scenes/game/interface/FlyingIcons"})")->GetComponent<ParticleController>();
    std::string heard;
    icons->SpawnBunch({.steps = 5,
                       .delay = 0.05f,
                       .endCallback = {icons, [&] { heard += "E"; }},
                       .intervalCallback = {icons, [&] { heard += "i"; }},
                       .spawnCallback = {icons, [&] { heard += "s"; }}},
                      {0, 0}, {}, eParticleTarget::coins);
    // Icons leave at 0, 0.05 and 0.1 seconds, so three are in the air and two have yet to go.
    RunSeconds(0.12);
    ASSERT_EQ(heard, "sss");
    // The three in the air arrive there and then; the two still to leave arrive without flying.
    PopupNavigationController::OnAnyPopupOpened->Raise();
    EXPECT_EQ(heard, "sssiii");
    RunSeconds(0.1);
    // For the two late ones the arrival is heard before the departure: an interval and its spawn,
    // then the end and its spawn.
    EXPECT_EQ(heard, "sssiiiisEs");
    for (const auto sprite : icons->GetComponentsInChildren<CurvedAnimation>()) {
        EXPECT_FALSE(sprite->GetNode().ActiveInHierarchy());
    }
    RunSeconds(2);
    // Nothing may be reported twice, as would happen if a flight cut short still ran to its end.
    EXPECT_EQ(heard, "sssiiiisEs");
}

// A step is a twenty-fifth of the way, and the sum of 25 of them is just over the whole way: the last of the
// 25 points that the flight stops at is 0.96 along the curve.
TEST(Effects, AFlightStopsAtTwentyFivePointsOfItsCurve) {
    const auto flight = Build(R"({"CurvedAnimation": {}})")->GetComponent<CurvedAnimation>();
    bool ended = false;
    flight->AnimationEnd.Add(flight, [&](Ref<CurvedAnimation>) { ended = true; });
    flight->Play({0, 0}, {0, 100});
    // The start counts as the first point, and a height is added only when it changes, so frames
    // between two steps leave no entry.
    std::vector<float> heights{flight->GetNode().Position().y};
    // The cap on frames makes a flight that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 200 && !ended; ++frame) {
        RunFrames();
        if (const float y = flight->GetNode().Position().y; y != heights.back()) {
            heights.push_back(y);
        }
    }
    ASSERT_TRUE(ended);
    ASSERT_EQ(heights.size(), 25u);
    // The points run from 0 to 24 twenty-fifths, and the height goes by the square: 0.96 times
    // 0.96 of 100 is 92.16.
    EXPECT_NEAR(heights.back(), 100 * 0.96f * 0.96f, 0.01f);
}

TEST(Effects, ASwayEndsWhereItBegan) {
    // The node starts away from the origin, so a sway that came to rest at zero instead of at its
    // start would be noticed.
    const auto node = Build(R"({"position": [2, 3], "DecoyToonSway": {"chaos": 0}})");
    node->GetComponent<DecoyToonSway>()->BeginToonSway();
    RunSeconds(0.7);
    EXPECT_GT(node->Position().y, 3);
    node->GetComponent<DecoyToonSway>()->StopToonSway();
    RunSeconds(3);
    // Compared exactly, so the sway has to put back the position and scale it began with and not
    // just come near them.
    EXPECT_EQ(node->Position(), Vec3(2, 3, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST(Effects, HapticsComeBackOnWithoutARestart) {
    // Switched off before the manager is built, so that it starts with the haptics off and has to
    // turn them on later by itself.
    VibrationsManager::SetIsVibrationEnabled(false);
    const auto haptics = Build(R"({"VibrationsManager": {}})")->GetComponent<VibrationsManager>();
    RunFrames();
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    haptics->EnableVibration();
    EXPECT_TRUE(engine::Haptics::IsEnabled());
}

TEST(SpriteSorting, FollowsTheCellOrTheHeight) {
    Build(R"({"Grid": {}})")->SetName("MainWorldGrid");
    const auto onGrid = Build(R"({"position": [-0.5, 1.5], "SpriteRenderer": {}, "AutoSortingGrid": {}})");
    onGrid->GetComponent<AutoSortingGrid>()->UpdateSorting();
    EXPECT_EQ(onGrid->GetComponent<engine::SpriteRenderer>()->SortingOrder(), -45);

    const auto byHeight = Build(R"({"position": [0, 0.125], "SpriteRenderer": {}, "SpriteOrder": {}})");
    // The higher a sprite stands, the lower its order, so it is drawn behind those below it. The
    // order is a whole number, so the height is not kept exactly.
    EXPECT_EQ(byHeight->GetComponent<engine::SpriteRenderer>()->SortingOrder(), -12);
}

} // namespace
} // namespace trovelle
