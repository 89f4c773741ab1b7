/*
 * Connects the accept button to the stored callback when the popup starts. Without a button it
 * only logs a warning, and the popup has nothing to accept with.
 */
#include "game/presentation/navigation/AlertPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {

DESCRIBE(AlertPopup, NavigationItem) {
    type.Field("acceptButton", &AlertPopup::acceptButton);
    type.Field("title", &AlertPopup::title);
    type.Field("message", &AlertPopup::message);
    type.Field("acceptTitle", &AlertPopup::acceptTitle);
}

void AlertPopup::Start() {
    if (acceptButton) {
        acceptButton->onClick.Add(this, &AlertPopup::OnAcceptButton);
    } else {
        Log::Warning("No Accept button attached to {}", DebugName());
    }
}

} // namespace trovelle
