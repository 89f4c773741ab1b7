#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
} // namespace engine

namespace trovelle {

class PhonePopup;

/// A button of the phone's home screen. It opens one of the phone's own apps, or any screen of the stack.
class PhoneScreenButton : public Component {
public:
    /// The phone calls it as it wakes.
    virtual void Init();
    /// Opens the screen popupToCall, if there is one.
    virtual void OnButtonPressed();

    void OpenMailBox();
    void OpenSettings();
    void OpenFacePlace();

protected:
    Ref<engine::Button> button;
    Ref<PhonePopup> phonePopup;
    std::string popupToCall;
    bool push = false;

private:
    /// The template of the app that this button opens.
    Ref<Node> app;

    DESCRIBED(PhoneScreenButton);
};

} // namespace trovelle
