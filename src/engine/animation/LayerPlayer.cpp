/*
 * Moves one animator through the states of one layer. Advance enters what was requested, then
 * looks for a transition, and lets time run only if neither happened. It calls no behaviour or
 * event itself: those go into the AnimatorStep, along with used triggers, the blend time and
 * whether the pose changed. AddTo then gives the shown clip to the Pose. What is shown is kept
 * apart from the current state, because a state of the first layer may have no clip.
 */
#include "engine/animation/LayerPlayer.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Pose.hpp"

namespace engine {
namespace {

/// How far before a state's start its events are looked for, so that one at the very start is met.
constexpr double justBeforeSeconds = 1e-6;

} // namespace

// The layer and its states are pointed to, not copied, so the controller must outlive this player
// and keep its layers unchanged. Only the behaviours are cloned.
LayerPlayer::LayerPlayer(const AnimatorController& controller, int index)
    : layer(&controller.Layers().at(index)),
      isFirst(index == 0),
      defaultBlend(controller.Blend()),
      weight(layer->weight) {
    for (const auto& [name, each] : layer->states) {
        if (!each.behaviours.empty()) {
            CopyValue(behaviours[name], each.behaviours, CloneMap());
        }
    }
    Reset();
}

const AnimatorState* LayerPlayer::FindState(std::string_view name) const {
    const auto found = layer->states.find(name);
    return found == layer->states.end() ? nullptr : &found->second;
}

// A later request replaces an earlier one. The name is not checked here, and Enter looks it up
// with at, so it must be a state of this layer.
void LayerPlayer::Request(std::string_view name, float normalizedTime) {
    request = Entry{std::string(name), normalizedTime};
}

// The weight and the behaviour copies stay as they are.
void LayerPlayer::Reset() {
    request.reset();
    stateName.clear();
    state = nullptr;
    shownClip = nullptr;
    time = 0;
    if (!layer->states.empty()) {
        Request(layer->states.begin()->first, 0);
    }
}

// With a clip of 2 seconds, 3 seconds in the state give 1.5.
float LayerPlayer::NormalizedTime() const {
    if (request) {
        return request->normalizedTime;
    }
    // A state without a length is over as soon as any time has passed.
    return static_cast<float>(Length() > 0 ? time / Length() : 1 + time);
}

// A change stays noted until the next Advance, even if the old weight is set again before that.
void LayerPlayer::SetWeight(float value) {
    weightChanged |= std::exchange(weight, value) != value;
}

void LayerPlayer::CollectBehaviours(std::vector<StateBehaviour*>& all) const {
    for (const auto& [name, list] : behaviours) {
        for (const auto& behaviour : list) {
            all.push_back(behaviour.get());
        }
    }
}

void LayerPlayer::Advance(float seconds, const AnimatorParameters& parameters, AnimatorStep& step) {
    step.poseChanged |= std::exchange(weightChanged, false);
    const std::optional<Entry> requested = std::exchange(request, {});
    if (requested) {
        Enter(*requested, step);
    }
    if (!state) {
        return;
    }
    // Transitions from any state go before the state's own. They are looked for right after a
    // request too, so one step can enter two states.
    std::optional<Entry> transition = FindTransition(layer->on, parameters, step);
    if (!transition) {
        transition = FindTransition(state->on, parameters, step);
    }
    if (transition) {
        Enter(*transition, step);
    } else if (!requested && seconds > 0) {
        Run(seconds * state->speed, step);
    }
}

void LayerPlayer::AddTo(Pose& pose) const {
    if (shownClip && weight > 0) {
        pose.Add(*shownClip, shownTime, weight);
    }
}

std::optional<LayerPlayer::Entry> LayerPlayer::FindTransition(const Transitions& transitions,
                                                              const AnimatorParameters& parameters,
                                                              AnimatorStep& step) const {
    for (const auto& [condition, target] : transitions) {
        // A trigger may lead to the current state and start it anew. A bool may not, or it would
        // restart the state in every step while it is set.
        if (parameters.triggers.contains(condition)) {
            step.usedTriggers.push_back(condition);
            return Entry{target};
        }
        const bool negated = condition.starts_with('!');
        const bool isSet = parameters.bools.contains(std::string_view(condition).substr(negated ? 1 : 0));
        // For "!run" with run not set, isSet is false and negated is true, so the transition is
        // taken. A bool that was never set counts as off.
        if (isSet != negated && target != stateName) {
            return Entry{target};
        }
    }
    return {};
}

void LayerPlayer::Enter(const Entry& entry, AnimatorStep& step) {
    const AnimatorState& entered = layer->states.at(entry.name);
    // Has to come before stateName changes, since QueueBehaviours picks the behaviours by that
    // name.
    QueueBehaviours(&StateBehaviour::OnStateExit, step);
    // With no state before, there is nothing to blend from.
    const float blend = state ? entered.blend.value_or(defaultBlend) : 0;
    state = &entered;
    stateName = entry.name;
    // Length is that of the new state by now: 0.25 of a 2 second clip starts at 0.5 seconds.
    time = entry.normalizedTime * Length();
    QueueBehaviours(&StateBehaviour::OnStateEnter, step);
    // The clip shown so far stays, without a blend or a change of pose. A higher layer goes on and
    // drops its clip.
    if (!state->clip && isFirst) {
        return;
    }
    step.poseChanged |= shownClip || state->clip;
    // The layers share one blend, so the longest wins: 0.2 and 0.5 give 0.5.
    step.blendSeconds = std::max(step.blendSeconds.value_or(0), blend);
    shownClip = state->clip.Get();
    shownTime = static_cast<float>(time);
    QueueEvents(time - justBeforeSeconds, time, step);
}

void LayerPlayer::Run(float seconds, AnimatorStep& step) {
    const double before = std::exchange(time, time + seconds);
    if (state->clip && Length() > 0) {
        const double inClip =
            state->clip->Loops() ? std::fmod(time, Length()) : std::min<double>(time, Length());
        const float shownBefore = std::exchange(shownTime, static_cast<float>(inClip));
        // Past the end of a clip that does not loop, shownTime stands still, so the pose no longer
        // counts as changed.
        step.poseChanged |= shownTime != shownBefore && weight > 0;
        QueueEvents(before, time, step);
    }
    // A looping clip is left after its first round too, and a state without a clip in its first
    // Run. Time left over is not carried into the next state.
    if (time >= Length() && !state->next.empty()) {
        Enter({state->next}, step);
    }
}

// Queues the events after `from` and up to `to`, both in seconds that count on over the loops. An
// event that several rounds in one step pass is called once.
void LayerPlayer::QueueEvents(double from, double to, AnimatorStep& step) const {
    if (!state->clip || weight <= 0) {
        return;
    }
    const bool repeats = state->clip->Loops() && Length() > 0;
    for (const ClipEvent& event : state->clip->Events()) {
        // For a 2 second loop with an event at 0.5, a step from 2.4 to 2.6 gives 1 round and
        // latest 2.5, so it is called.
        const double rounds = repeats ? std::max(std::floor((to - event.at) / Length()), 0.0) : 0;
        const double latest = event.at + rounds * Length();
        if (from < latest && latest <= to) {
            // The call refers to the event inside the clip, so the clip must last until the calls
            // have run.
            step.calls.emplace_back(
                [&event](Animator& animator) { event.Bind(animator.GetNode()).Invoke(); });
        }
    }
}

void LayerPlayer::QueueBehaviours(void (StateBehaviour::*hook)(Animator&), AnimatorStep& step) {
    if (const auto found = behaviours.find(stateName); found != behaviours.end()) {
        for (const auto& behaviour : found->second) {
            // Holding the shared pointer keeps the behaviour alive until the call.
            step.calls.emplace_back([behaviour, hook](Animator& animator) { (*behaviour.*hook)(animator); });
        }
    }
}

float LayerPlayer::Length() const {
    return state && state->clip ? state->clip->Length() : 0;
}

} // namespace engine
