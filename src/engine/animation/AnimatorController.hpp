#pragma once

#include <memory>
#include <optional>

#include "engine/animation/StateBehaviour.hpp"
#include "engine/assets/DataAsset.hpp"
#include "engine/base/OrderedMap.hpp"

namespace engine {

class AnimationClip;

/// From a condition to the state that it leads to: a trigger or bool by name, or "!name" for a bool that is
/// off.
using Transitions = OrderedMap<std::string, std::string>;

/// A clip, and the ways out of it.
struct AnimatorState {
    /// Without one, the first layer keeps what it shows and a higher layer shows nothing.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// Seconds over which it takes over from what was shown; by default the controller's.
    std::optional<float> blend;
    /// The state that follows when the clip has run through.
    std::string next;
    Transitions on;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    DESCRIBED(AnimatorState);
};

/// States of which one is current, starting with the first. A higher layer covers the lower ones by its
/// weight.
struct AnimatorLayer {
    float weight = 1;
    OrderedMap<std::string, AnimatorState> states;
    /// Transitions from any state.
    Transitions on;

    DESCRIBED(AnimatorLayer);
};

/// The states that animators play; any number of them can share one. See docs/touch-and-motion.md.
class AnimatorController : public DataAsset {
public:
    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    float Blend() const { return blend; }

    void Validate(Problems& problems) const override;

private:
    void OnLoaded() override;

    // The first layer's, which most controllers have alone. Loading moves them to the front of `layers`.
    OrderedMap<std::string, AnimatorState> states;
    Transitions on;
    std::vector<AnimatorLayer> layers;
    float blend = 0;

    DESCRIBED(AnimatorController);
};

} // namespace engine
