/*
 * Runs two kinds of warning shown before the player leaves the game. OutAppMessage is filled by
 * SetMessage, wires its buttons in Awake and ends in OnAccept or OnCancel, both of which destroy
 * its node. While enabled it holds the shared back button flag at false and treats the back key as
 * a cancel. OutOfAppPopup just shows and hides a panel around one stored callback.
 */
#include "game/marketing/support/OutAppMessage.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"

namespace trovelle {

DESCRIBE(OutAppMessage, Component) {
    type.Field("title", &OutAppMessage::title).Required();
    type.Field("message", &OutAppMessage::message).Required();
    type.Field("acceptButton", &OutAppMessage::acceptButton).Required();
    type.Field("closeButtons", &OutAppMessage::closeButtons);
}

void OutAppMessage::Awake() {
    acceptButton->onClick.Add(this, &OutAppMessage::OnAccept);
    for (const auto& button : closeButtons) {
        button->onClick.Add(this, &OutAppMessage::OnCancel);
    }
}

void OutAppMessage::OnEnable() {
    *PopupNavigationController::AllowBackButton = false;
}

void OutAppMessage::OnDisable() {
    *PopupNavigationController::AllowBackButton = true;
}

void OutAppMessage::LateUpdate() {
    if (engine::Input::BackPressed()) {
        OnCancel();
    }
}

void OutAppMessage::SetMessage(const std::string& text, std::string address, Callback<> accept,
                               const std::string& titleText) {
    url = std::move(address);
    onAccept = std::move(accept);
    message->SetText(text);
    if (!titleText.empty()) {
        title->SetText(titleText);
    }
}

void OutAppMessage::SetMessageSimple(const std::string& text, Callback<> accept,
                                     const std::string& titleText) {
    // With an empty address OnAccept opens nothing, so whatever leaves the game has to happen in
    // the callback.
    SetMessage(text, "", std::move(accept), titleText);
}

void OutAppMessage::OnAccept() {
    OnCancel();
    if (!url.empty()) {
        engine::Device::OpenUrl(url);
    }
    onAccept();
}

void OutAppMessage::OnCancel() {
    SetActive(false);
    GetNode().Destroy();
}

DESCRIBE(OutOfAppPopup, Component) {
    type.Field("panel", &OutOfAppPopup::panel).Required();
    type.Method("Accept", &OutOfAppPopup::Accept);
    type.Method("Cancel", &OutOfAppPopup::Cancel);
}

void OutOfAppPopup::Show(Callback<> accept) {
    // The panel outlives its use, so each call replaces the callback of the one before.
    onAccept = std::move(accept);
    GetNode().SetAsLastSibling();
    panel->SetActive(true);
}

void OutOfAppPopup::Accept() {
    // The panel is still showing while the callback runs, and is hidden afterwards.
    onAccept();
    Cancel();
}

} // namespace trovelle
