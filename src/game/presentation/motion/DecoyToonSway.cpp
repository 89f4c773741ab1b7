/*
 * Rocks a node in a routine: a step to each side, a settling back to rest, a random pause, and
 * over again. Every pose goes through TweenTo, which cancels the tweens of the pose before.
 * Offsets count from the position noted when the sway begins, so a node moved by others meanwhile
 * is pulled back.
 */
#include "game/presentation/motion/DecoyToonSway.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/base/Random.hpp"

namespace trovelle {

namespace Random = engine::Random;
using engine::Tween;

namespace {
constexpr float longestFirstWaitSeconds = 0.6f;
constexpr float returnShare = 0.85f;
constexpr float stopSeconds = 0.12f;
} // namespace

DESCRIBE(DecoyToonSway, Component) {
    type.Field("swayDistance", &DecoyToonSway::swayDistance);
    type.Field("swayAngleZ", &DecoyToonSway::swayAngleZ);
    type.Field("bobAmount", &DecoyToonSway::bobAmount);
    type.Field("squashAmount", &DecoyToonSway::squashAmount);
    type.Field("halfCycleTime", &DecoyToonSway::halfCycleTime);
    type.Field("minPause", &DecoyToonSway::minPause);
    type.Field("maxPause", &DecoyToonSway::maxPause);
    type.Field("chaos", &DecoyToonSway::chaos);
    type.Method("BeginToonSway", &DecoyToonSway::BeginToonSway);
    type.Method("StopToonSway", &DecoyToonSway::StopToonSway);
}

void DecoyToonSway::SetSway(float distance, float angleZ, float bob, float squash, float halfTime,
                            float minPauseSec, float maxPauseSec, float chaos01) {
    swayDistance = std::max(distance, 0.0f);
    swayAngleZ = angleZ;
    bobAmount = std::max(bob, 0.0f);
    squashAmount = std::max(squash, 0.0f);
    // The floor keeps the basic step from taking no time.
    halfCycleTime = std::max(halfTime, 0.05f);
    minPause = std::max(minPauseSec, 0.0f);
    // Compared with the minPause just set, so the range is never upside down: 2 and 1 become 2 and
    // 2.
    maxPause = std::max(maxPauseSec, minPause);
    chaos = engine::Clamp01(chaos01);
}

void DecoyToonSway::BeginToonSway() {
    // A second call does nothing; otherwise basePos would be taken from a node in mid-sway.
    if (!sway.IsRunning()) {
        basePos = GetNode().Position();
        sway = Spawn(Swaying());
    }
}

void DecoyToonSway::StopToonSway() {
    if (sway.IsRunning()) {
        // Stopped first, or its next step would start new tweens. The position then snaps back,
        // while turn and scale ease home.
        sway.Stop();
        GetNode().SetPosition(basePos);
        TweenTo(Vec2(0), 0, Vec2(1), stopSeconds, true);
    }
}

Task<> DecoyToonSway::Swaying() {
    float side = Random::Value() < 0.5f ? -1 : 1;
    co_await engine::Seconds(Random::Range(0.0f, longestFirstWaitSeconds));
    while (true) {
        co_await SwayStepToSide(side);
        // Not flipped again after the second step, so the next round starts on the side where this
        // one ended.
        side = -side;
        co_await SwayStepToSide(side);
        // Not awaited: the pause runs alongside, and a shorter pause would cut the settling off.
        // At a variation of 1 the defaults give 0.28 * 0.85, about 0.24 seconds.
        TweenTo(Vec2(0), 0, Vec2(1), Variation() * halfCycleTime * returnShare, true);
        co_await engine::Seconds(Random::Range(minPause, maxPause));
    }
}

Task<> DecoyToonSway::SwayStepToSide(float side) {
    const float size = Variation();
    // Wider as it gets lower: a squashAmount of 0.06 gives 1.042 by 0.94.
    const Vec2 squashed(1 + 0.7f * squashAmount, 1 - squashAmount);
    TweenTo(Vec2(swayDistance * side, bobAmount) * size, swayAngleZ * side * size, squashed,
            halfCycleTime * size, false);
    co_await engine::Seconds(halfCycleTime * size);
}

void DecoyToonSway::TweenTo(Vec2 offset, float degrees, Vec2 scale, float seconds, bool settling) {
    const engine::Ease ease = settling ? engine::Ease::OutSine : engine::Ease::InOutSine;
    Node& node = GetNode();
    Tween::CancelAll(node);
    Tween::Move(node, Vec3(basePos + offset, node.Position().z), seconds).Eased(ease);
    Tween::Rotate(node, Vec3(0, 0, degrees), seconds).Eased(ease);
    Tween::Scale(node, Vec3(scale, 1), seconds).Eased(ease);
}

float DecoyToonSway::Variation() const {
    // A chaos of 0.25 gives factors from 0.75 to 1.25.
    return 1 + Random::Range(-chaos, chaos);
}

} // namespace trovelle
