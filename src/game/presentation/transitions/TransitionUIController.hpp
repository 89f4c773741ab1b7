#pragma once

#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// A full-screen animation that enters, loops and exits, with nodes that show while it runs.
class TransitionUIController : public Component {
public:
    void DoTransition(bool enter);
    void OpenActiveTransition() { Play("MainTransition_Loop"); }
    /// For an event of the clip.
    void EndTransition();
    bool IsTransitioning() const { return isTransitioning; }

    Callback<> OnTransitionEnd;

private:
    void Play(std::string_view state);
    void ShowObjects(bool shown);

    Ref<engine::Animator> animator;
    std::vector<Ref<Node>> transitionObjects;

    bool isTransitioning = false;

    DESCRIBED(TransitionUIController);
};

} // namespace trovelle
