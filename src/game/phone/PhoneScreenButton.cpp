/*
 * Opens what a home screen button stands for, by one of two paths. A press goes to
 * OnButtonPressed, which asks the HUD for the screen named in popupToCall, while the methods
 * described by name hand the button's template to the phone's OpenApp. Init must run first, since
 * both paths use the phone that it finds among the parents.
 */
#include "game/phone/PhoneScreenButton.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(PhoneScreenButton, Component) {
    type.Field("popupToCall", &PhoneScreenButton::popupToCall);
    type.Field("push", &PhoneScreenButton::push);
    type.Field("app", &PhoneScreenButton::app);
    type.Method("OpenMailBox", &PhoneScreenButton::OpenMailBox);
    type.Method("OpenSettings", &PhoneScreenButton::OpenSettings);
    type.Method("OpenFacePlace", &PhoneScreenButton::OpenFacePlace);
}

void PhoneScreenButton::Init() {
    phonePopup = GetComponentInParent<PhonePopup>();
    button = GetComponent<engine::Button>();
    button->onClick.Add(this, &PhoneScreenButton::OnButtonPressed);
}

void PhoneScreenButton::OnButtonPressed() {
    if (popupToCall.empty()) {
        return;
    }
    phonePopup->ApplicationsTurnOffExcept("");
    // The phone hears of an opening only when a screen came back, and that same screen's leaving
    // raises the matching close. Without this pairing the exit button could stay hidden.
    if (const auto screen = MirelGameManager::MainHud()->CallModalPopupWithName(popupToCall, push)) {
        phonePopup->onOpenPhoneApp.Raise();
        screen->onLeftStack.Add(phonePopup, [phone = phonePopup] { phone->onClosePhoneApp.Raise(); });
    }
    Log::Info("Call open popup");
}

void PhoneScreenButton::OpenMailBox() {
    phonePopup->OpenApp("MailboxPopup", app);
}

void PhoneScreenButton::OpenSettings() {
    // OpenApp gives true only when it makes the app, so showing it again plays no sound here.
    if (phonePopup->OpenApp("Settings_Popup", app)) {
        PlaySound("sfx_popup_open_close");
    }
}

void PhoneScreenButton::OpenFacePlace() {
    Log::Info("OPEN FACE PLACE");
    phonePopup->OpenApp("FacePlaceScreen", app);
}

} // namespace trovelle
