#pragma once

#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// Plays one state on several animators in turn, behind a blocker. Only "Open" takes the blocker away again,
/// and a little later hides the whole node.
class AnimatorsSequence : public Component {
public:
    void Play() { Play(animationName); }
    void Play(const std::string& state) { StartRoutine(Sequence(state)); }
    /// On all of them at once, leaving the blocker as it is.
    void SetAnimation(const std::string& state);
    void PlayPingPong() { StartRoutine(PingPong()); }

private:
    Task<> Sequence(std::string state);
    Task<> PingPong();

    std::vector<Ref<engine::Animator>> animator;
    float sequenceDelay = 0;
    std::string animationName;
    Ref<Node> blocker;

    DESCRIBED(AnimatorsSequence);
};

} // namespace trovelle
