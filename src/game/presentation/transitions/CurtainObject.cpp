/*
 * Plays a curtain's animator states by name, singly or as an entrance and a timed exit.
 */
#include "game/presentation/transitions/CurtainObject.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"

namespace trovelle {

DESCRIBE(CurtainObject, NavigationItem) {
    type.Field("curtainAnimation", &CurtainObject::curtainAnimation);
    type.Method("RunAnimation", &CurtainObject::RunAnimation);
    type.Method("EnterExitOnTime", &CurtainObject::EnterExitOnTime);
    type.Method("AnimationEnded", &CurtainObject::AnimationEnded);
}

Ref<engine::Animator> CurtainObject::CurtainAnimator() const {
    // An assigned animator takes precedence; otherwise the children are searched on each call.
    return curtainAnimation ? curtainAnimation : GetComponentInChildren<engine::Animator>();
}

void CurtainObject::RunAnimation(const std::string& state) {
    CurtainAnimator()->Play(state);
}

Task<> CurtainObject::EnterAndExit(float seconds) {
    RunAnimation("Enter");
    // The wait counts from the start of "Enter", so it has to cover that animation as well as the
    // time the curtain stays.
    co_await engine::Seconds(seconds);
    RunAnimation("Exit");
}

} // namespace trovelle
