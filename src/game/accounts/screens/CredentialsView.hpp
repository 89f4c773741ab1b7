#pragma once

#include "game/Common.hpp"

namespace engine {
class CanvasGroup;
class Text;
class TextField;
} // namespace engine

namespace trovelle {

/// What the sign-in and the registration share: an address and a password to check, a line for errors, and
/// buttons that rest while a request is under way and leave while the device is offline.
class CredentialsView : public Component {
protected:
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

    /// While this view is enabled, the event ends the request with that text.
    void ShowErrorOn(Event<>& event, std::string key);
    void Listen(Event<>& event, std::function<void()> action);
    void ShowError(std::string_view key);
    /// Clears the error and rests the buttons.
    void BeginRequest();
    void EndRequest(const std::string& error = {});

    // Each shows what is wrong, if anything is.
    bool Check(bool holds, std::string_view errorKey);
    bool CheckEmail();
    bool CheckPassword();

    const std::string& Email() const;
    const std::string& Password() const;

private:
    void CheckNetwork();

    Ref<engine::Text> errorMessage;
    Ref<engine::TextField> emailField;
    Ref<engine::TextField> passwordField;
    /// The buttons that need the network.
    Ref<engine::CanvasGroup> rrssButtons;

    DESCRIBED(CredentialsView);
};

} // namespace trovelle
