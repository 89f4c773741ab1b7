/*
 * Measures the time from a button's configuration to its click, reports the answer through
 * onButtonPress, and then runs the option's action.
 */
#include "game/dialogue/menu/MenuDialogButton.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/flowchart/Block.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

DESCRIBE(MenuDialogButton, engine::Button) {
    type.Field("title", &MenuDialogButton::title).Required();
    type.Field("menuType", &MenuDialogButton::menuType);
}

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration configuration) {
    config = std::move(configuration);
    // The start of the time reported as TimeTaken, so configuring the button again starts the
    // count afresh.
    configTime = NTimeManager::CurrentTime();
    // Earlier handlers go first, or a button configured twice would report and act twice for one
    // click.
    onClick.Clear();
    onClick.Add(this, &MenuDialogButton::MenuDialogButtonOnClick);
}

void MenuDialogButton::MenuDialogButtonOnClick() {
    Parameters parameters;
    parameters["Type"] = menuType;
    parameters["Cost"] = config.cost.empty() ? "0" : config.cost;
    parameters["TimeTaken"] = engine::ToText((NTimeManager::CurrentTime() - configTime).Seconds());
    parameters["QuestionText"] = config.questionText;
    parameters["ResponseText"] = title->GetText();
    parameters["TargetBlock"] = config.dialogActionTargetBlock->Name();
    // Raised before the call, so that listeners hear of the answer before it takes effect.
    onButtonPress->Raise("Menu_" + config.commandParentBlock->Name(), config.commandParentBlock, parameters);
    config.call();
}

} // namespace trovelle
