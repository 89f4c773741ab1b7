/*
 * Plays the enter, loop and exit states of one Animator and shows a set of nodes along with the
 * first and last of these. Play raises isTransitioning, and it stays up until EndTransition is
 * called.
 */
#include "game/presentation/transitions/TransitionUIController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"

namespace trovelle {

DESCRIBE(TransitionUIController, Component) {
    type.Field("animator", &TransitionUIController::animator).Required();
    type.Field("transitionObjects", &TransitionUIController::transitionObjects);
    type.Method("DoTransition", &TransitionUIController::DoTransition);
    type.Method("OpenActiveTransition", &TransitionUIController::OpenActiveTransition);
    type.Method("EndTransition", &TransitionUIController::EndTransition);
}

void TransitionUIController::DoTransition(bool enter) {
    Play(enter ? "MainTransition_Enter" : "MainTransition_Exit");
    ShowObjects(true);
}

void TransitionUIController::EndTransition() {
    isTransitioning = false;
    // The flag is already down here, so a listener that asks IsTransitioning gets false, though
    // the nodes are still shown.
    OnTransitionEnd();
    ShowObjects(false);
}

void TransitionUIController::Play(std::string_view state) {
    isTransitioning = true;
    animator->SetActive(true);
    animator->Play(state);
}

void TransitionUIController::ShowObjects(bool shown) {
    for (const auto& node : transitionObjects) {
        node->SetActive(shown);
    }
}

} // namespace trovelle
