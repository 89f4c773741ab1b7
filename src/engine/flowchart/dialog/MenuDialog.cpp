/*
 * Fills, shows and closes the window of answers. AddOption opens it when needed and makes a button
 * for each option; a tap on one goes through SelectOption to the option's action. CloseAndCall
 * takes everything down again and may run a block. Meanwhile the active say dialog is told to
 * stay, so that the question remains readable.
 */
#include "engine/flowchart/dialog/MenuDialog.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/flowchart/Block.hpp"
#include "engine/flowchart/dialog/SayDialog.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine {
namespace {

// There may be no question at all, if nothing has been said yet.
void LetQuestionGo(bool value) {
    if (const auto question = SayDialog::ActiveSayDialog()) {
        question->SetFadeWhenDone(value);
    }
}

} // namespace

DESCRIBE(MenuDialog, Component) {
    type.Field("buttonTemplates", &MenuDialog::buttonTemplates).Required();
    type.Field("buttonGroup", &MenuDialog::buttonGroup).Required();
    type.Field("title", &MenuDialog::title).Required();
}

void MenuDialog::AddOption(Option option) {
    // Only an option that finds the window closed opens it and starts Reveal; later ones join the
    // open window.
    if (!IsActiveAndEnabled()) {
        SetActive(true);
        StartRoutine(Reveal());
    }
    LetQuestionGo(false);
    const int last = static_cast<int>(buttonTemplates.size()) - 1;
    // An index out of range falls back to the nearest template: with two of them, 5 becomes 1 and
    // -1 becomes 0.
    const auto button = Instantiate(buttonTemplates[std::clamp(option.templateIndex, 0, last)], buttonGroup);
    buttons.push_back(button);
    button->SetInteractable(option.interactable);
    ShowOption(*button, option.text);
    button->onClick.Add(this, [this, button, action = std::move(option.action)] {
        // The first tap sets the flag and passes; a tap on any button after it is ignored until
        // Clear resets the flag.
        if (!std::exchange(isOptionSelected, true)) {
            SelectOption(button, action);
        }
    });
}

void MenuDialog::ShowOption(Button& button, const std::string& text) {
    button.GetComponentInChildren<Text>()->SetText(text);
}

// A tap meant for the last line of the question must not choose an answer that is still coming in unseen.
Task<> MenuDialog::Reveal() {
    if (const auto animator = GetComponent<Animator>()) {
        TakeTaps(false);
        co_await animator->Finished();
        TakeTaps(true);
    }
}

void MenuDialog::TakeTaps(bool take) {
    if (const auto group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(take);
    }
}

// Stopped half way, the window must not come back unable to take a tap.
void MenuDialog::OnDisable() {
    TakeTaps(true);
}

void MenuDialog::SetTitle(std::string_view text) {
    title->SetText(text);
    title->SetActive(!text.empty());
}

void MenuDialog::Clear() {
    // Reveal may be stopped here between its two TakeTaps calls, so taps are turned on again by
    // hand.
    StopAllRoutines();
    TakeTaps(true);
    // The list is emptied before the buttons go, so it does not hold on to destroyed ones.
    for (const auto& button : std::exchange(buttons, {})) {
        button->SetActive(false);
        button->GetNode().Destroy();
    }
    SetTitle("");
    isOptionSelected = false;
}

void MenuDialog::CloseAndCall(Ref<Block> target) {
    // The block runs last because it may add options of its own; clearing after it would remove
    // them and hide the window again.
    Clear();
    SetActive(false);
    LetQuestionGo(true);
    if (target) {
        target->Execute();
    }
}

} // namespace engine
