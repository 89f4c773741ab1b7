/*
 * Checks the easing curves against worked values and runs tweens through simulated time, looking
 * at the moved values part-way, at the end and after a cancel. Completion is watched in two ways,
 * by a callback and by a coroutine that awaits the tween.
 */
#include "engine/animation/Tween.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using namespace support;

TEST(Ease, MatchesKnownValues) {
    // Progress beyond 1 is clamped, as InCirc at 7 shows. InExpo needs its own case at 0, where
    // the usual 2^-10 would give about 0.001, more than the tolerance.
    const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                                                    {Ease::InOutCubic, 0.25f, 0.0625f},
                                                    {Ease::InOutQuint, 0.75f, 0.984375f},
                                                    {Ease::OutSine, 1 / 3.0f, 0.5f},
                                                    {Ease::OutBack, 0.5f, 1.0876975f},
                                                    {Ease::OutBounce, 0.5f, 0.765625f},
                                                    {Ease::OutElastic, 0.15f, 1.353553f},
                                                    {Ease::InExpo, 0, 0},
                                                    {Ease::Punch, 1, 0},
                                                    {Ease::Step, 0.99f, 0},
                                                    {Ease::InCirc, 7, 1}};
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, progress), expected, 1e-5) << EnumName(ease);
    }
}

TEST(Tween, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    const auto node = Node::Create("Card");
    int completions = 0;
    Tween::Move(node, {10, 0, 0}, 1).Delay(0.5f).OnComplete({node, [&] { ++completions; }});
    RunSeconds(0.25);
    node->SetPosition(Vec2(2, 0));
    RunSeconds(0.75);
    // The start is read when the delay ends: 0.5 s into the move, x is 2 + (10 - 2) * 0.5 = 6. A
    // start read at creation would give 5.
    EXPECT_NEAR(node->Position().x, 6, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(node->Position().x, 10);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

Task<> PulseThenRename(Ref<Node> node) {
    // Two loops are one leg out and one back, so at 0.75 s the scale is 2 on its way down.
    co_await Tween::Scale(node, Vec3(3), 0.5f).Loops(2, LoopMode::PingPong);
    node->SetName("Done");
}

TEST(Tween, GoesThereAndBackAndCanBeAwaited) {
    const auto node = Node::Create("Card");
    node->Spawn(PulseThenRename(node));
    RunSeconds(0.75);
    EXPECT_NEAR(node->LocalScale().x, 2, 1e-3);
    EXPECT_EQ(node->Name(), "Card");
    RunSeconds(0.3);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->Name(), "Done");
}

TEST(Tween, EndsSilentlyWhenCancelledWithItsNodeOrDestroyed) {
    const auto node = Node::Create("Card");
    const auto sprite = node->AddComponent<SpriteRenderer>();
    const auto never = Callback<>::Unowned([] { ADD_FAILURE(); });
    Tween::Fade(sprite, 0, 1).OnComplete(never);
    RunSeconds(0.5);
    // Reaches the fade although its target is the sprite and not the node, and leaves alpha where
    // it stood.
    Tween::CancelAll(node);
    RunSeconds(1);
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-3);

    const Tween turn = Tween::Rotate(node, {0, 0, 90}, 0.5f).OnComplete(never);
    node->Destroy();
    RunSeconds(1);
    EXPECT_FALSE(turn.IsRunning());
}

TEST(Tween, RapidPunchesAndShakesLeaveNoDrift) {
    const auto node = Node::Create("Bush");
    for (int tap = 0; tap < 5; ++tap) {
        Tween::PunchScale(node, Vec3(0.5f), 0.25f);
        Tween::Shake(node, Vec3(0.1f), 0.35f);
        RunFrames(2);
        EXPECT_GT(node->LocalScale().x, 1.1f);
    }
    // Unlike a fade, punches and shakes are taken back on cancel. New ones start while earlier
    // ones still displace the node, so taking the displaced value for the rest state would add up
    // to a drift.
    Tween::CancelAll(node);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
}

} // namespace
} // namespace engine
