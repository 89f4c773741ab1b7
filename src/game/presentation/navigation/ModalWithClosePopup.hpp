#pragma once

#include "game/presentation/navigation/ModalPopup.hpp"

namespace trovelle {

/// A screen with a close button, which the back key presses too. Nearly every screen of the game is one.
class ModalWithClosePopup : public ModalPopup {
public:
    /// Runs the close callback, unless it has just done so.
    virtual void OnCloseButton();
    void OnBackKey() override;
    void SetonClose(OpenCloseEvent callback) { onCloseButton = std::move(callback); }

    OpenCloseEvent onCloseButton;

protected:
    void Start() override;

    Ref<engine::Button> closeButton;

private:
    double waitToClose = -1;

    DESCRIBED(ModalWithClosePopup);
};

} // namespace trovelle
