/*
 * Starts one state on the animators in list order, spaced by a delay, while a blocker node is
 * active. The ping-pong routine awaits two such runs, "Close" and then "Open", so the second
 * starts only after the first has had its rest.
 */
#include "game/presentation/motion/AnimatorsSequence.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"

namespace trovelle {
namespace {

constexpr double restSeconds = 2;

} // namespace

DESCRIBE(AnimatorsSequence, Component) {
    type.Field("animator", &AnimatorsSequence::animator);
    type.Field("sequenceDelay", &AnimatorsSequence::sequenceDelay);
    type.Field("animationName", &AnimatorsSequence::animationName);
    type.Field("blocker", &AnimatorsSequence::blocker).Required();
    type.Method("SetAnimation", &AnimatorsSequence::SetAnimation);
    type.Method("PlayPingPong", &AnimatorsSequence::PlayPingPong);
    type.Method("Play", static_cast<void (AnimatorsSequence::*)()>(&AnimatorsSequence::Play));
}

void AnimatorsSequence::SetAnimation(const std::string& state) {
    for (const auto& each : animator) {
        each->Play(state);
    }
}

// Takes the string by value, since the coroutine goes on after the caller's string may be gone.
Task<> AnimatorsSequence::Sequence(std::string state) {
    const bool opens = state == "Open";
    blocker->SetActive(true);
    for (const auto& each : animator) {
        each->Play(state);
        // Follows the last animator too: three animators at 0.2 seconds hold the blocker for 0.6
        // seconds and a frame.
        co_await engine::Seconds(sequenceDelay);
    }
    co_await engine::NextFrame();
    blocker->SetActive(!opens);
    co_await engine::Seconds(restSeconds);
    if (opens) {
        SetActive(false);
    }
}

Task<> AnimatorsSequence::PingPong() {
    co_await Sequence("Close");
    co_await Sequence("Open");
}

} // namespace trovelle
