/*
 * Adds listeners that hear one close only; the event is emptied before it is raised, so one added
 * meanwhile waits for the next.
 */
#include "game/presentation/navigation/ModalWithExternalClose.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(ModalWithExternalClose, ModalWithClosePopup) {
    type.Method("CloseExternal", &ModalWithExternalClose::CloseExternal);
}

void ModalWithExternalClose::OnCloseButton() {
    ModalWithClosePopup::OnCloseButton();
    std::exchange(onClosePopupAction, {}).Raise();
}

} // namespace trovelle
