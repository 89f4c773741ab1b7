/*
 * Runs the tweens: a shared list owns their states, and a hook in the animation phase steps each
 * one and then drops those that are over. A Tween holds only a weak pointer into that list, so its
 * methods do nothing once the state has ended. Start only enters a state, which leaves time to
 * chain settings before the first step.
 */
#include "engine/animation/Tween.hpp"

#include "engine/animation/TweenState.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

using States = std::vector<std::shared_ptr<Tween::State>>;

/// Frame times do not add up exactly, and must not cost a frame.
constexpr double toleranceSeconds = 1e-5;

Global<States> running;

// Gives a copy of the pointers, so that callers may run callbacks that start or end tweens. Asking
// for a component does not include the tweens of its node.
States OwnedBy(Ref<Object> owner) {
    States owned;
    for (const auto& state : *running) {
        const Ref<Component> component = state->owner.As<Component>();
        if (!state->IsOver() && (state->owner == owner || (component && owner == &component->GetNode()))) {
            owned.push_back(state);
        }
    }
    return owned;
}

void AdvanceAll() {
    // Goes over a copy because callbacks may add to the list. What they start is first stepped in
    // the next frame.
    for (const auto& state : States(*running)) {
        if (state->IsOver()) {
            continue;
        }
        try {
            state->Advance(state->realTime ? Time::RealDelta() : Time::Delta());
        } catch (const std::exception& error) {
            // Ends the tween that threw, or it would fail again in every frame; the others still
            // get their step.
            state->over = true;
            Log::Fault("A tween: {}", error.what());
        }
    }
    std::erase_if(*running, [](const auto& state) { return state->IsOver(); });
}

// After the animators, so that code has the last word on a field that both move.
const FrameHook hook(Phase::Animation, AdvanceAll, 10);

} // namespace

Tween Tween::State::Start(State state) {
    return Tween(running->emplace_back(std::make_shared<State>(std::move(state))));
}

void Tween::State::CompleteMarked(Ref<Object> owner, const void* mark) {
    for (const auto& state : OwnedBy(owner)) {
        // Checked again, since the callback of an earlier one may have ended this one.
        if (state->mark == mark && !state->IsOver()) {
            state->Complete();
        }
    }
}

void Tween::State::Advance(float delta) {
    elapsed += delta;
    const double active = elapsed - delay;
    if (active < -toleranceSeconds) {
        return;
    }
    // A length of zero completes here, before it could be divided by. Two loops of 0.25 seconds
    // end at 0.5 seconds after the delay.
    if (seconds <= 0 || (loops != forever && active + toleranceSeconds >= seconds * loops)) {
        Complete();
        return;
    }
    // With 0.5 seconds a round and 0.8 active, rounds is 1.6: progress is 0.6, and a ping-pong,
    // being in its odd round, shows 0.4.
    const double rounds = std::max(active, 0.0) / seconds;
    const auto progress = static_cast<float>(rounds - std::floor(rounds));
    const bool backwards = loopMode == LoopMode::PingPong && static_cast<int64_t>(rounds) % 2 == 1;
    Show(backwards ? 1 - progress : progress);
}

void Tween::State::Show(float progress) {
    if (apply) {
        apply(Evaluate(ease, progress));
    }
}

void Tween::State::Complete() {
    // Set before any callback, so that one which completes or cancels this tween again changes
    // nothing. A ping-pong of 2 loops ends at 0, one of 3 at 1.
    over = true;
    Show(loopMode == LoopMode::PingPong && loops % 2 == 0 ? 0 : 1);
    onComplete();
}

void Tween::State::Cancel() {
    over = true;
    if (mark) {
        Show(1);
    }
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto held = state.lock(); held && !held->IsOver()) {
        change(*held);
    }
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With([&](State& held) { held.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](State& held) { held.delay = seconds; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
    return With([&](State& held) {
        held.loops = count;
        held.loopMode = mode;
    });
}

Tween Tween::InRealTime() const {
    return With([](State& held) { held.realTime = true; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](State& held) { held.onComplete = std::move(callback); });
}

bool Tween::IsRunning() const {
    const auto held = state.lock();
    return held && !held->IsOver();
}

void Tween::Cancel() const {
    With([](State& held) { held.Cancel(); });
}

void Tween::Complete() const {
    With([](State& held) { held.Complete(); });
}

Wait Tween::operator co_await() const {
    // Keeps a copy of the handle, so a temporary tween can be awaited. The wait also ends when the
    // owner is gone.
    return While([tween = *this] { return tween.IsRunning(); });
}

void Tween::CancelAll(Ref<Object> owner) {
    for (const auto& state : OwnedBy(owner)) {
        state->Cancel();
    }
}

} // namespace engine
