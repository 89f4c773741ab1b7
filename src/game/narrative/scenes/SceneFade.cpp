/*
 * Passes fades on to the transition controller, if there is one.
 */
#include "game/narrative/scenes/SceneFade.hpp"

#include "game/presentation/transitions/TransitionController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle::SceneFade {
namespace {

constexpr float revealSeconds = 0.5f;

} // namespace

void Cover(float seconds, Callback<> onCovered) {
    if (const auto transitions = Zelt::Transitions()) {
        transitions->FadeIn(seconds, std::move(onCovered));
    } else {
        // The action carries the actual change of scene, so without a controller it must still
        // run, at once.
        onCovered();
    }
}

void Reveal() {
    if (const auto transitions = Zelt::Transitions()) {
        transitions->FadeOut(revealSeconds);
    }
}

} // namespace trovelle::SceneFade
