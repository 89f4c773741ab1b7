#include "game/NarrativeEngine/scenes/SceneFade.hpp"

namespace trovelle::SceneFade {

void Cover(float /*seconds*/, Callback<> onCovered) {
    // TODO(TransitionController): FadeIn of Zelt::Transitions, with onCovered as its action.
    onCovered();
}

void Reveal() {
    // TODO(TransitionController): FadeOut over 0.5 s.
}

} // namespace trovelle::SceneFade
