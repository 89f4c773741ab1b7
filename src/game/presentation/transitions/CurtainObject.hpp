#pragma once

#include "game/presentation/navigation/NavigationItem.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// A screen that plays "Enter", waits, and plays "Exit".
class CurtainObject : public NavigationItem {
public:
    /// The first one at or below its node, unless another is given.
    Ref<engine::Animator> CurtainAnimator() const;
    void RunAnimation(const std::string& state);
    void EnterExitOnTime(float seconds) { StartRoutine(EnterAndExit(seconds)); }
    /// For an event of the clip.
    void AnimationEnded() { animationEndedCallback(); }

    Callback<> animationEndedCallback;

private:
    Task<> EnterAndExit(float seconds);

    Ref<engine::Animator> curtainAnimation;

    DESCRIBED(CurtainObject);
};

} // namespace trovelle
