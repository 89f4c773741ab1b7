/*
 * Drives animator controllers written as JSON, by hand or through simulated frames, and checks
 * what their clips, states, layers and events do to a small node tree. Animate builds that tree
 * around a controller, and Arm finds the child that most tracks move. ExitCounter and Chimes are
 * described to the engine so that the JSON can name them; their counters record which states ended
 * and which events fired. The last test hands a broken controller to the validation instead of
 * running it.
 */
#include "engine/animation/Animator.hpp"

#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using namespace support;

/// Counts its exits, and may switch the node off as a closing screen does.
struct ExitCounter : StateBehaviour {
    void OnStateExit(Animator& animator) override {
        ++exits;
        animator.SetActive(!deactivates);
    }

    bool deactivates = false;
    int exits = 0;

    DESCRIBED(ExitCounter);
};

struct Chimes : Component {
    // Adds its argument instead of counting calls, so one total can tell two events apart.
    void Ring(int times) { count += times; }

    int count = 0;

    DESCRIBED(Chimes);
};

DESCRIBE(ExitCounter, StateBehaviour) {
    type.Field("deactivates", &ExitCounter::deactivates);
}

DESCRIBE(Chimes, Component) {
    type.Method("Ring", &Chimes::Ring);
}

Ref<Animator> Animate(std::string_view controller) {
    // Doubled braces are fmt's escape for literal ones, so the lone pair takes the controller. Arm
    // rests at x 0 and z 3, which later checks rely on.
    const std::string json = fmt::format(
        R"({{"Animator": {{"controller": {}}}, "Chimes": {{}},
             "children": [{{"name": "Body", "children": [{{"name": "Arm", "position": [0, 0, 3], "SpriteRenderer": {{}}}}]}}]}})",
        controller);
    return Build(json)->GetComponent<Animator>();
}

Node& Arm(Ref<Animator> animator) {
    return *animator->GetNode().Find("Body/Arm");
}

constexpr std::string_view screen = R"({"states": {
    "hidden": {},
    "open": {"clip": {"tracks": {"scale": [[0, 0], [0.5, 1]]}}, "next": "opened", "behaviours": [{"type": "ExitCounter"}]},
    "opened": {},
    "close": {"clip": {"tracks": {"scale": [[0, 1], [0.5, 0]]}}, "next": "hidden",
              "behaviours": [{"type": "ExitCounter", "deactivates": true}]}}})";

TEST(Animator, TracksReachVectorsAxesColoursBoolsAndPictures) {
    const auto animator = Animate(R"({"states": {"wave": {"clip": {"tracks": {
        "Arm:position": [[0, [0, 0]], [1, [2, 4]]],
        "Body/Arm:rotation.z": [[0, 0], [1, 80, "InQuad"]],
        "Arm:SpriteRenderer.color": [[0, "#000000"], [1, "#ff0000"]],
        "Arm:SpriteRenderer.picture": [[0, "ui/box"], [0.4, "ui/circle"]],
        "Arm:active": [[0, true], [0.9, false]]}}}}})");
    const auto sprite = Arm(animator).GetComponent<SpriteRenderer>();
    animator->Advance(0);
    animator->Advance(0.5f);
    // Keys of two numbers leave z at its rest value of 3.
    EXPECT_EQ(Arm(animator).Position(), Vec3(1, 2, 3));
    // InQuad squares the progress: half way gives 0.25 of 80, which is 20.
    EXPECT_FLOAT_EQ(Arm(animator).LocalRotation().z, 20);
    EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(sprite->GetPicture(), Picture::Load("ui/circle"));

    animator->Advance(7);
    EXPECT_FALSE(sprite->IsActiveAndEnabled());
    Arm(animator).SetLocalPosition(Vec3(9));
    RunFrames(2);
    EXPECT_EQ(Arm(animator).LocalPosition(), Vec3(9)) << "a clip that has ended leaves its fields alone";
}

TEST(Animator, AScreenHearsOfItsStatesEndAndOfAnInterruption) {
    const auto animator = Animate(screen);
    const auto twin = Instantiate(animator);
    // Index 0 is the counter of close and 1 that of open, although the JSON writes open first.
    const ExitCounter& closed = *animator->GetBehaviours<ExitCounter>().at(0);
    const ExitCounter& opened = *animator->GetBehaviours<ExitCounter>().at(1);

    // Asking again for the state that is playing must not restart its clip. It lasts 0.5 s, so its
    // end within the next 0.25 s shows that time ran on through the repeated calls.
    for (int frame = 0; frame < 20; ++frame) {
        animator->Play("open");
        RunFrames();
    }
    EXPECT_EQ(opened.exits, 0);
    RunSeconds(0.25);
    EXPECT_EQ(opened.exits, 1);
    EXPECT_EQ(animator->GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(twin->GetBehaviours<ExitCounter>().at(1)->exits, 0);

    animator->Play("open");
    RunFrames(3);
    animator->Play("close");
    RunFrames();
    EXPECT_EQ(opened.exits, 2);
    // The exit of close switches the node off; the state must still have moved on to hidden.
    RunSeconds(1);
    EXPECT_EQ(closed.exits, 1);
    EXPECT_FALSE(animator->IsActiveAndEnabled());
    EXPECT_EQ(animator->CurrentState(), "hidden");
}

Task<> OpenLate(Ref<Animator> animator) {
    co_await EndOfFrame();
    animator->Play("open");
}

TEST(Animator, AStateAskedForLateInTheFrameShowsBeforeDrawing) {
    const auto animator = Animate(screen);
    animator->Spawn(OpenLate(animator));
    RunFrames();
    // Scale 0 is the first key of open; a scale still at 1 would flash the full-size screen for a
    // frame.
    EXPECT_EQ(animator->GetNode().LocalScale(), Vec3(0));
}

TEST(Animator, TriggersWaitForTheirTransitionAndBoolsWorkBothWays) {
    const auto animator = Animate(R"({"on": {"Reset": "away"}, "states": {
        "away": {"on": {"Enabled": "shown"}},
        "shown": {"on": {"!Enabled": "away", "Tap": "bounce"}},
        "bounce": {"clip": {"length": 0.5}, "next": "shown"}}})");
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        return animator->CurrentState();
    };
    // There is no transition for Tap in away, so the trigger stays pending. Once Enabled is set,
    // the path leads through shown, which uses it up, to bounce.
    animator->SetTrigger("Tap");
    EXPECT_EQ(after(0.1), "away");
    animator->SetBool("Enabled", true);
    EXPECT_EQ(after(0.1), "bounce");
    animator->SetSpeed(0);
    EXPECT_EQ(after(1), "bounce");
    // At double speed 0.3 s covers 0.6 s, more than the clip of 0.5 s.
    animator->SetSpeed(2);
    EXPECT_EQ(after(0.3), "shown");
    animator->SetTrigger("Tap");
    EXPECT_EQ(after(0.1), "bounce");
    // Enabled goes off first, or away would lead straight back to shown. Reset belongs to the
    // controller itself, so it works from bounce, which lists no transitions.
    animator->SetBool("Enabled", false);
    animator->SetTrigger("Reset");
    EXPECT_EQ(after(0.05), "away");
}

TEST(Animator, LayersMixByWeightAndUnmovedFieldsBlendBackToRest) {
    const auto animator = Animate(R"({"blend": 0.5,
        "states": {"sit": {"clip": {"tracks": {"Arm:position.x": 4}}}, "stand": {"clip": {}}},
        "layers": [{"weight": 0, "states": {"reach": {"clip": {"tracks": {"Arm:position.x": 8}}}}}]})");
    const auto armAfter = [&](double seconds) {
        RunSeconds(seconds);
        return Arm(animator).LocalPosition().x;
    };
    EXPECT_EQ(armAfter(0.1), 4);
    // Half weight mixes 4 and 8 to 4 + (8 - 4) * 0.5 = 6.
    animator->SetLayerWeight(1, 0.5f);
    EXPECT_EQ(armAfter(0.1), 6);
    animator->SetLayerWeight(1, 0);
    EXPECT_EQ(armAfter(0.1), 4);
    animator->Play("stand");
    // The clip of stand moves nothing, so x fades from 4 to its rest value 0 over the blend of 0.5
    // s and is near 2 half way.
    EXPECT_NEAR(armAfter(0.27), 2, 0.1);
    EXPECT_EQ(armAfter(0.3), 0);
}

TEST(Animator, ClipEventsFireOnceInEveryRound) {
    const auto animator = Animate(R"({"states": {"spin": {"clip": {"loop": true, "length": 1, "events": [
        {"at": 0, "call": "@:Chimes.Ring", "args": [1]}, {"at": 0.5, "call": "@:Chimes.Ring", "args": [10]}]}}}})");
    RunSeconds(2.25);
    // The event at 0 fires at 0, 1 and 2 s, the one at 0.5 fires twice: 3 * 1 + 2 * 10 = 23.
    EXPECT_EQ(animator->GetComponent<Chimes>()->count, 23);
}

TEST(Animator, ValidationNamesEveryMistake) {
    Provide("test/Broken", R"({"Animator": {"controller": {"states": {"a": {"next": "nowhere", "clip": {
        "tracks": {"Leg:scale": 1, "?Tail:scale": 1, "wobble": 1, "scale.q": 1, "position": [[1, 0], [0, 1]]},
        "events": [{"at": 0, "call": "@:Chimes.Ring"}]}}}}}})");
    const auto problems = Validation::Check("test/Broken");
    const std::string all = fmt::format("{}", fmt::join(problems, "\n"));
    for (const char* expected :
         {"nowhere", "Leg:scale", "wobble", "axis \"q\"", "order of time", "@:Chimes"}) {
        EXPECT_NE(all.find(expected), all.npos) << expected << " is missing from\n" << all;
    }
    // The track ?Tail:scale is not among the six, as its question mark lets the node be missing.
    EXPECT_EQ(problems.size(), 6u) << all;
}

} // namespace
} // namespace engine
