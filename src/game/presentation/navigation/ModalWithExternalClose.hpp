#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

/// A screen that others can close, and wait for.
class ModalWithExternalClose : public ModalWithClosePopup {
public:
    void OnCloseButton() override;
    void CloseExternal() { OnCloseButton(); }

    /// Raised at the next close, and then emptied.
    Event<> onClosePopupAction;

private:
    DESCRIBED(ModalWithExternalClose);
};

} // namespace trovelle
