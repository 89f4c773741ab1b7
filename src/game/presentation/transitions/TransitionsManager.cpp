/*
 * Shows one curtain out of a list and plays its opening or closing. Opening, closing and setting a
 * state all pass through ShowOnly, which hides every curtain and stops running routines before it
 * shows the chosen one. A curtain with an AnimatorsSequence is played through that, otherwise
 * through its Animator.
 */
#include "game/presentation/transitions/TransitionsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "game/presentation/motion/AnimatorsSequence.hpp"

namespace trovelle {
namespace {

constexpr double houseSwapEndSeconds = 1.5;

} // namespace

DESCRIBE(TransitionsManager, Component) {
    type.Field("transitions", &TransitionsManager::transitions);
}

void TransitionsManager::DoOpenCloseTransition(bool open, int index) {
    // The flag outlasts the lift itself: until HideAll clears it, opening the main curtain again
    // does nothing.
    const bool lifts = open && index == mainCurtain;
    // Starting anew would drop a half-lifted curtain back over the view.
    if (lifts && liftingMainCurtain) {
        return;
    }
    const auto curtain = ShowOnly(index);
    if (!curtain) {
        return;
    }
    // Must come after ShowOnly, whose HideAll clears the flag.
    liftingMainCurtain = lifts;
    const std::string state = open ? "Open" : "Close";
    if (const auto sequence = curtain->GetComponent<AnimatorsSequence>()) {
        sequence->Play(state);
    } else {
        curtain->GetComponent<engine::Animator>()->Play(state);
    }
}

void TransitionsManager::SetState(bool opened, int index) {
    const auto curtain = ShowOnly(index);
    if (!curtain) {
        return;
    }
    const std::string state = opened ? "Opened" : "Closed";
    if (const auto sequence = curtain->GetComponent<AnimatorsSequence>()) {
        sequence->SetAnimation(state);
    } else {
        curtain->GetComponent<engine::Animator>()->Play(state);
    }
}

void TransitionsManager::DoTransition(int index) {
    if (index == mainCurtain) {
        // This goes round DoOpenCloseTransition, so liftingMainCurtain stays false.
        ShowOnly(index)->GetComponent<AnimatorsSequence>()->PlayPingPong();
    } else if (index == endHouseSwap) {
        StartRoutine(EndHouseSwap());
    } else {
        DoOpenCloseTransition(true, index);
    }
}

Task<> TransitionsManager::EndHouseSwap() {
    const auto curtain = transitions.at(houseSwapCurtain);
    curtain->SetActive(true);
    curtain->GetComponent<engine::Animator>()->Play("Close");
    co_await engine::Seconds(houseSwapEndSeconds);
    // HideAll also stops this routine, so it has to be the last step.
    HideAll();
}

Ref<Node> TransitionsManager::ShowOnly(int index) {
    if (index < 0 || index >= std::ssize(transitions)) {
        // Leaving before HideAll keeps the current curtain as it is when the index is unknown.
        return nullptr;
    }
    HideAll();
    transitions[index]->SetActive(true);
    return transitions[index];
}

void TransitionsManager::HideAll() {
    StopAllRoutines();
    liftingMainCurtain = false;
    for (const auto& curtain : transitions) {
        curtain->SetActive(false);
    }
}

} // namespace trovelle
