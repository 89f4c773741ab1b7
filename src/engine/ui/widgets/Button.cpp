/*
 * Raises onClick for taps and for calls to Click, but only while the button is interactable.
 */
#include "engine/ui/widgets/Button.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(Button, Selectable) {
    type.Field("onClick", &Button::onClick);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

} // namespace engine
