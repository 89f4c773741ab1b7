/*
 * Adds a cancel button to the alert, connected to a callback of its own; a missing cancel button,
 * unlike a missing accept button, passes without a warning.
 */
#include "game/presentation/navigation/ConfirmationPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {

DESCRIBE(ConfirmationPopup, AlertPopup) {
    type.Field("cancelButton", &ConfirmationPopup::cancelButton);
    type.Field("cancelTitle", &ConfirmationPopup::cancelTitle);
}

void ConfirmationPopup::Start() {
    AlertPopup::Start();
    if (cancelButton) {
        cancelButton->onClick.Add(this, &ConfirmationPopup::OnCancelButton);
    }
}

} // namespace trovelle
