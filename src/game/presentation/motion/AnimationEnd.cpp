/*
 * Sets a flag and then switches two lists of nodes when a clip calls the described method by name.
 */
#include "game/presentation/motion/AnimationEnd.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(AnimationEnd, Component) {
    type.Field("turnOnOnEnd", &AnimationEnd::turnOnOnEnd);
    type.Field("turnOffOnEnd", &AnimationEnd::turnOffOnEnd);
    type.Method("AnimationHasEnded", &AnimationEnd::AnimationHasEnded);
}

void AnimationEnd::AnimationHasEnded() {
    animationEnded = true;
    for (const Ref<Node>& node : turnOnOnEnd) {
        node->SetActive(true);
    }
    // Runs second, so a node in both lists ends up off.
    for (const Ref<Node>& node : turnOffOnEnd) {
        node->SetActive(false);
    }
}

} // namespace trovelle
