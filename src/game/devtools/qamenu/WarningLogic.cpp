/*
 * Shows a message with up to two answers and runs the callback of the one clicked. Closing clears
 * both callbacks, so they have to be set again for each showing.
 */
#include "game/devtools/qamenu/WarningLogic.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {
namespace {

void Offer(engine::Button& button, const std::string& caption) {
    button.SetActive(!caption.empty());
    // Inactive children are included because the line above may just have hidden the button.
    button.GetComponentInChildren<engine::Text>(engine::Inactive::Include)->SetText(caption);
}

} // namespace

DESCRIBE(WarningLogic, Component) {
    type.Field("message", &WarningLogic::message).Required();
    type.Field("yes", &WarningLogic::yes).Required();
    type.Field("no", &WarningLogic::no).Required();
}

void WarningLogic::Awake() {
    yes->onClick.Add(this, [this] { Answer(onYes); });
    no->onClick.Add(this, [this] { Answer(onNo); });
}

void WarningLogic::SetTexts(const std::string& text, const std::string& firstOption,
                            const std::string& secondOption) {
    message->SetOutsideText(text);
    Offer(*yes, firstOption);
    Offer(*no, secondOption);
}

void WarningLogic::SetCallBacks(Callback<> first, Callback<> second) {
    onYes = std::move(first);
    onNo = std::move(second);
}

void WarningLogic::CloseWarning() {
    SetActive(false);
    SetCallBacks({});
}

// The callback is taken by value because CloseWarning empties onYes and onNo. Closing first also
// lets the action open the box again with new callbacks.
void WarningLogic::Answer(Callback<> action) {
    CloseWarning();
    action();
}

} // namespace trovelle
