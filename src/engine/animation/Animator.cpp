/*
 * Plays the states of a controller on a node and what lies below it. Requests, triggers and bools
 * are only noted in a Playback, which is built on first use; Advance then moves each layer on,
 * shows the blended pose and makes the calls that came due. A frame hook advances the enabled
 * animators once in the animation phase, and a later one takes up requests made since then.
 */
#include "engine/animation/Animator.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/LayerPlayer.hpp"
#include "engine/animation/Pose.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Global.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

Global<std::vector<Ref<Animator>>> enabledAnimators;

template <class Action>
void ForEachEnabled(const Action& action) {
    // Works on a copy, since an action may enable or disable animators and so change the list. The
    // references let the loop pass over one that was destroyed meanwhile.
    for (const Ref<Animator> animator : std::vector(*enabledAnimators)) {
        if (animator && animator->IsActiveAndEnabled()) {
            Guarded("An animator", [&] { action(*animator); });
        }
    }
}

// Reports each required track without a target and each event whose call cannot be bound from this
// node. Going on after a problem lets one run list them all.
void ValidateClip(const AnimationClip& clip, Node& root, const std::string& state, Problems& problems) {
    for (const Track& track : clip.Tracks()) {
        if (!track.optional && !track.FindTarget(root)) {
            problems.Add("state \"{}\" animates \"{}\", which is not there", state, track.name);
        }
    }
    for (const ClipEvent& event : clip.Events()) {
        try {
            event.Bind(root);
        } catch (const JsonError& error) {
            problems.Add("an event of state \"{}\": {}", state, error.what());
        }
    }
}

} // namespace

/// All that an animator remembers from frame to frame.
struct Animator::Playback {
    explicit Playback(Node& root) : pose(root) {}

    LayerPlayer* Layer(int index) {
        return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
    }

    // The first layer that knows the state wins, so a name used in two layers always reaches the
    // lower index.
    LayerPlayer* LayerWith(std::string_view state) {
        const auto found =
            std::ranges::find_if(layers, [&](const auto& each) { return each.FindState(state); });
        return found == layers.end() ? nullptr : &*found;
    }

    void Show(const AnimatorStep& step, float seconds) {
        // Taken before the time is added, so that the frame in which a blend ends is still
        // applied. With a blend of 0.2 s at 0.19, a step of 0.02 gives 0.21: this frame draws the
        // pose, and the next one does so only if the pose changed.
        const bool wasBlending = blendTime < blendSeconds;
        blendTime += seconds;
        // A blend that starts now discards the time just added, so it begins at 0 whatever the
        // frame took. A length of 0 skips the division below and shows the pose at full weight.
        if (step.blendSeconds) {
            pose.StartBlend();
            blendSeconds = *step.blendSeconds;
            blendTime = 0;
        }
        if (step.poseChanged || wasBlending) {
            for (const LayerPlayer& layer : layers) {
                layer.AddTo(pose);
            }
            pose.Apply(blendSeconds > 0 ? Evaluate(Ease::InOutSine, blendTime / blendSeconds) : 1);
        }
    }

    std::vector<LayerPlayer> layers;
    AnimatorParameters parameters;
    Pose pose;
    float blendSeconds = 0;
    float blendTime = 0;
};

DESCRIBE(Animator, Component) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("keepStateWhenInactive", &Animator::keepStateWhenInactive);
    type.Field("realTime", &Animator::realTime);
    type.Method("Play", &Animator::Play);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("SetBool", &Animator::SetBool);
}

const FrameHook Animator::advanceHook(Phase::Animation, &Animator::AdvanceAll);
const FrameHook Animator::lateHook(Phase::Layout, &Animator::ShowLateRequests, -1000);

Animator::Animator() = default;
Animator::~Animator() = default;

// Asking for the state that its layer already shows does nothing, so repeated calls do not restart
// it. An unknown state goes on to PlayFrom for the warning there. To restart a state, call
// PlayFrom directly.
void Animator::Play(std::string_view state) {
    const LayerPlayer* layer = GetPlayback().LayerWith(state);
    if (!layer || layer->StateName() != state) {
        PlayFrom(state, 0);
    }
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    if (LayerPlayer* layer = GetPlayback().LayerWith(state)) {
        layer->Request(state, normalizedTime);
    } else {
        Log::Warning("{} has no state \"{}\"", DebugName(), state);
    }
}

bool Animator::HasState(std::string_view state) const {
    return GetPlayback().LayerWith(state) != nullptr;
}

// Stays set until a step uses it, ResetTrigger removes it or a deactivated node clears the
// parameters. Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    GetPlayback().parameters.triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    GetPlayback().parameters.triggers.erase(std::string(name));
}

// True is kept as presence in the set, so a name that was never set reads as false.
void Animator::SetBool(std::string_view name, bool value) {
    auto& bools = GetPlayback().parameters.bools;
    if (value) {
        bools.emplace(name);
    } else {
        bools.erase(std::string(name));
    }
}

bool Animator::GetBool(std::string_view name) const {
    return GetPlayback().parameters.bools.contains(name);
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayer* player = GetPlayback().Layer(layer);
    return player ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = GetPlayback().Layer(layer)) {
        player->SetWeight(Clamp01(weight));
    }
}

std::string Animator::CurrentState(int layer) const {
    const LayerPlayer* player = GetPlayback().Layer(layer);
    return player ? player->StateName() : "";
}

float Animator::NormalizedTime(int layer) const {
    const LayerPlayer* player = GetPlayback().Layer(layer);
    // A missing layer counts as finished, which keeps Finished from waiting forever on an animator
    // without a controller.
    return player ? player->NormalizedTime() : 1;
}

Wait Animator::Finished() {
    // Waits on the state current at the time of the call: a change to another state ends the wait
    // just as reaching the end does, and so does a disabled or destroyed animator.
    return Until([self = Ref(this), state = CurrentState()] {
        return !self || !self->IsActiveAndEnabled() || self->CurrentState() != state ||
               self->NormalizedTime() >= 1;
    });
}

Ref<AnimatorController> Animator::Controller() const {
    return controller;
}

void Animator::Rebind() {
    GetPlayback().pose.Rebind();
}

void Animator::Advance(float seconds) {
    // Makes sure that the playback exists before the pointer to it is copied.
    GetPlayback();
    // What the pose or a behaviour sets off may replace the controller.
    const std::shared_ptr<Playback> kept = playback;
    // A negative speed holds the animation still: at -2 the layers advance by 0. Blends take the
    // unscaled seconds in Show, so speed does not alter how long they last.
    const float scaled = seconds * std::max(speed, 0.0f);
    AnimatorStep step;
    for (LayerPlayer& layer : kept->layers) {
        layer.Advance(scaled, kept->parameters, step);
    }
    // Erased only after all layers have advanced, so that one trigger can move several layers in
    // the same step.
    for (const std::string& trigger : step.usedTriggers) {
        kept->parameters.triggers.erase(trigger);
    }
    kept->Show(step, seconds);
    // Calls come after the pose is shown, so they find the nodes as this step leaves them. Each is
    // guarded on its own, and a failing one does not hold back the rest.
    for (const auto& call : step.calls) {
        Guarded("An animation's call", [&] { call(*this); });
    }
}

void Animator::Validate(Problems& problems) const {
    if (!controller) {
        return;
    }
    for (const AnimatorLayer& layer : controller->Layers()) {
        for (const auto& [name, state] : layer.states) {
            if (state.clip) {
                ValidateClip(*state.clip, GetNode(), name, problems);
            }
        }
    }
}

void Animator::AdvanceAll() {
    ForEachEnabled([](Animator& each) { each.Advance(each.realTime ? Time::RealDelta() : Time::Delta()); });
}

// Without this, a screen opened late in the frame would be drawn once before its first key.
void Animator::ShowLateRequests() {
    ForEachEnabled([](Animator& each) {
        if (std::ranges::any_of(each.GetPlayback().layers, &LayerPlayer::HasRequest)) {
            // Zero seconds takes up the request without moving any layer's time on twice in one
            // frame.
            each.Advance(0);
        }
    });
}

void Animator::OnEnable() {
    enabledAnimators->emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(*enabledAnimators, this);
    // Disabling only the component on an active node keeps its state; the reset needs the node
    // itself to be inactive in the hierarchy. A playback that was never built has nothing to
    // reset.
    if (playback && !keepStateWhenInactive && !GetNode().ActiveInHierarchy()) {
        playback->parameters = {};
        std::ranges::for_each(playback->layers, &LayerPlayer::Reset);
    }
}

// Builds the playback on first need, so that requests work before the first frame. Without a
// controller it has no layers, and the lookups by index or state find nothing.
Animator::Playback& Animator::GetPlayback() const {
    if (!playback) {
        playback = std::make_shared<Playback>(GetNode());
        for (int index = 0; controller && index < std::ssize(controller->Layers()); ++index) {
            playback->layers.emplace_back(*controller, index);
        }
    }
    return *playback;
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    std::vector<StateBehaviour*> all;
    for (const LayerPlayer& layer : GetPlayback().layers) {
        layer.CollectBehaviours(all);
    }
    return all;
}

} // namespace engine
