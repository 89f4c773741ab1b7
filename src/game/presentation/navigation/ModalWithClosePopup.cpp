/*
 * Sends both the close button and the back key through one method, which drops presses that come
 * too soon after the last.
 */
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {
namespace {

constexpr double closeGuardSeconds = 0.3;

} // namespace

DESCRIBE(ModalWithClosePopup, ModalPopup) {
    type.Field("closeButton", &ModalWithClosePopup::closeButton);
    type.Method("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::Start() {
    if (closeButton) {
        closeButton->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
    }
    ModalPopup::Start();
}

void ModalWithClosePopup::OnCloseButton() {
    const double now = engine::Time::Now();
    // After a close at 10.0, a press at 10.2 is dropped. The starting value of -1 lets the first
    // press through even at time 0.
    if (now - waitToClose >= closeGuardSeconds) {
        waitToClose = now;
        onCloseButton();
    }
}

void ModalWithClosePopup::OnBackKey() {
    // Going the close button's way lets the screen give back whatever it hid or locked.
    const bool closesItself = bool(onCloseButton);
    OnCloseButton();
    // Without a callback nothing has closed the screen yet, unless an override did.
    if (!closesItself && IsShown()) {
        ModalPopup::OnBackKey();
    }
}

} // namespace trovelle
