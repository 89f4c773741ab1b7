/*
 * Names the fields that content can set on a controller and checks that the states named as
 * targets exist. The top-level states and transitions become layer 0 in OnLoaded, which has to
 * come before Validate, since that looks at the layers alone.
 */
#include "engine/animation/AnimatorController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/assets/Validation.hpp"

namespace engine {
namespace {

void RequireState(const AnimatorLayer& layer, const std::string& name, Problems& problems) {
    if (!layer.states.contains(name)) {
        problems.Add("there is no state \"{}\" on that layer", name);
    }
}

// Only targets are looked up. A condition is a free name, as a controller declares no triggers or
// bools.
void RequireStates(const AnimatorLayer& layer, const Transitions& transitions, Problems& problems) {
    for (const auto& [condition, target] : transitions) {
        RequireState(layer, target, problems);
    }
}

} // namespace

DESCRIBE(StateBehaviour) {}

DESCRIBE(AnimatorState) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("blend", &AnimatorState::blend);
    type.Field("next", &AnimatorState::next);
    type.Field("on", &AnimatorState::on);
    type.Field("behaviours", &AnimatorState::behaviours);
}

DESCRIBE(AnimatorLayer) {
    type.Field("weight", &AnimatorLayer::weight);
    type.Field("states", &AnimatorLayer::states).Required();
    type.Field("on", &AnimatorLayer::on);
}

DESCRIBE(AnimatorController, DataAsset) {
    type.Field("states", &AnimatorController::states).Required();
    type.Field("on", &AnimatorController::on);
    type.Field("layers", &AnimatorController::layers);
    type.Field("blend", &AnimatorController::blend);
}

// Layers that content wrote move up by one, the first of them to index 1. No weight is passed, so
// layer 0 gets the default of 1. A second call would put one more layer in front.
void AnimatorController::OnLoaded() {
    layers.insert(layers.begin(), AnimatorLayer{.states = std::move(states), .on = std::move(on)});
}

void AnimatorController::Validate(Problems& problems) const {
    for (const AnimatorLayer& layer : layers) {
        RequireStates(layer, layer.on, problems);
        for (const auto& [name, state] : layer.states) {
            RequireStates(layer, state.on, problems);
            if (!state.next.empty()) {
                RequireState(layer, state.next, problems);
            }
        }
    }
}

} // namespace engine
