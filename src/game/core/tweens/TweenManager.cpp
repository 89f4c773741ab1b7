/*
 * Keeps the game's tweens in one list and moves them on by the frame's time. Create adds a tween,
 * and the frame hook then drives it through Update and Interpolate until its duration is reached
 * or something stops it. Stop only marks the state; the next step takes the tween off the list.
 */
#include "game/core/tweens/TweenManager.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle::Vell_Framework {
namespace {

using Tweens = std::vector<std::shared_ptr<Tween>>;

Global<Tweens> tweens;

/// A list of its own, since a tween's callbacks may create others.
Tweens Selected(const TweenManager::Selection& which) {
    Tweens selected;
    std::ranges::copy_if(*tweens, std::back_inserter(selected), [&which](const auto& tween) {
        const Tween::Config& config = tween->CurrentConfig();
        const auto* id = std::get_if<std::string>(&which);
        return id ? config.id == *id : config.owner == std::get<Ref<Node>>(which);
    });
    return selected;
}

// The loop runs over a copy, because a listener may call Create, and growing the list would
// invalidate its iterators. A tween created that way gets its first step in the next frame.
void StepTweens() {
    std::erase_if(*tweens, [](const auto& tween) { return tween->CurrentState() == Tween::State::Stopped; });
    for (const auto& tween : Tweens(*tweens)) {
        const Tween::Config& config = tween->CurrentConfig();
        // A tween that was given no owner passes this test. One whose owner is gone is stopped, so
        // the Update below returns at once.
        if (config.owner.WasSet() && !config.owner) {
            tween->Stop(Tween::StopAction::DoNothing);
        }
        const float seconds = config.useUnscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
        engine::Guarded(config.id, [&] { tween->Update(seconds); });
    }
}

const engine::FrameHook stepping(engine::Phase::Animation, StepTweens);

} // namespace

Tween::Tween(Config config, EaseFunction ease, Listener onUpdate, Listener onFinish)
    : config(std::move(config)),
      ease(std::move(ease)),
      onUpdate(std::move(onUpdate)),
      onFinish(std::move(onFinish)) {}

void Tween::Update(float elapsedSeconds) {
    if (state != State::Running) {
        return;
    }
    time = engine::Clamp(time + elapsedSeconds, 0.0f, config.duration);
    // With a duration of 1, a time of 0.9 and 0.25 elapsed, time is clamped to 1 and Stop makes
    // the last interpolation. A duration of 0 ends on the first step.
    if (time >= config.duration) {
        Stop(StopAction::CompleteInterpolationAndCallFinish);
    } else {
        Interpolate();
    }
}

void Tween::Interpolate() {
    // From 0 to 10 in 2 seconds with a linear ease, a step from 0.5 to 1 second takes value from
    // 2.5 to 5, so deltaProgress is 0.25 and deltaValue 2.5.
    const float newProgress = config.duration > 0 ? time / config.duration : 1;
    const float newValue = engine::LerpUnclamped(config.startValue, config.endValue, ease(newProgress));
    deltaProgress = newProgress - std::exchange(progress, newProgress);
    deltaValue = newValue - std::exchange(value, newValue);
    onUpdate(*this);
}

void Tween::Pause() {
    if (state == State::Running) {
        state = State::Paused;
    }
}

void Tween::Resume() {
    if (state == State::Paused) {
        state = State::Running;
    }
}

void Tween::Stop(StopAction action) {
    // The state changes before a listener runs, so a Stop from inside onUpdate or onFinish returns
    // here and onFinish runs at most once.
    if (std::exchange(state, State::Stopped) == State::Stopped || action == StopAction::DoNothing) {
        return;
    }
    if (action == StopAction::CompleteInterpolationAndCallFinish) {
        time = config.duration;
        Interpolate();
    }
    onFinish(*this);
}

std::shared_ptr<Tween> TweenManager::Create(Tween::Config config, EaseFunction ease, Tween::Listener onUpdate,
                                            Tween::Listener onFinish) {
    // Done before the new tween joins the list, or it would stop itself.
    for (const auto& namesake : Selected(config.id)) {
        if (namesake->CurrentConfig().owner == config.owner) {
            namesake->Stop(Tween::StopAction::DoNothing);
        }
    }
    return tweens->emplace_back(std::make_shared<Tween>(std::move(config), std::move(ease),
                                                        std::move(onUpdate), std::move(onFinish)));
}

std::shared_ptr<Tween> TweenManager::Delay(Ref<Node> owner, std::string id, float seconds,
                                           bool useUnscaledTime, Tween::Listener onFinish) {
    return Create(
        {.owner = owner, .id = std::move(id), .duration = seconds, .useUnscaledTime = useUnscaledTime},
        engine::Clamp01, {}, std::move(onFinish));
}

void TweenManager::StopTween(const Selection& which, Tween::StopAction action) {
    for (const auto& tween : Selected(which)) {
        tween->Stop(action);
    }
}

void TweenManager::PauseTween(const Selection& which) {
    std::ranges::for_each(Selected(which), &Tween::Pause);
}

void TweenManager::ResumeTween(const Selection& which) {
    std::ranges::for_each(Selected(which), &Tween::Resume);
}

} // namespace trovelle::Vell_Framework
