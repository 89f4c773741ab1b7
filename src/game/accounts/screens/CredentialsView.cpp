/*
 * Holds the form logic that the sign-in and the registration build on. A derived view runs the
 * checks, calls BeginRequest and starts its request; an event wired up through ShowErrorOn later
 * ends it by way of EndRequest, which sets the error line and frees the buttons.
 */
#include "game/accounts/screens/CredentialsView.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(CredentialsView, Component) {
    type.Field("errorMessage", &CredentialsView::errorMessage).Required();
    type.Field("emailField", &CredentialsView::emailField).Required();
    type.Field("passwordField", &CredentialsView::passwordField).Required();
    type.Field("rrssButtons", &CredentialsView::rrssButtons).Required();
}

void CredentialsView::OnEnable() {
    emailField->SetText("");
    passwordField->SetText("");
    EndRequest();
    // This has to follow EndRequest, which clears the error line and would otherwise wipe the
    // offline message.
    CheckNetwork();
}

void CredentialsView::OnApplicationFocus(bool focused) {
    if (focused) {
        CheckNetwork();
    }
}

void CredentialsView::CheckNetwork() {
    const bool online = CloudUtils::InternetAvailable();
    rrssButtons->SetActive(online);
    // When online this empties the line, so returning to the app also drops an error that was on
    // show.
    errorMessage->SetText(online ? "" : Localization::Get("internet_connection_error"));
}

void CredentialsView::Listen(Event<>& event, std::function<void()> action) {
    event.Add(this, [this, action] {
        // Both forms subscribe to AuthOnSignInFailure and stay subscribed while hidden, so this
        // test keeps the hidden one from reacting.
        if (IsActiveAndEnabled()) {
            action();
        }
    });
}

void CredentialsView::ShowErrorOn(Event<>& event, std::string key) {
    Listen(event, [this, key] { ShowError(key); });
}

void CredentialsView::ShowError(std::string_view key) {
    EndRequest(Localization::Get(key));
}

void CredentialsView::BeginRequest() {
    errorMessage->SetText("");
    rrssButtons->SetInteractable(false);
}

void CredentialsView::EndRequest(const std::string& error) {
    errorMessage->SetText(error);
    rrssButtons->SetInteractable(true);
}

bool CredentialsView::Check(bool holds, std::string_view errorKey) {
    if (!holds) {
        ShowError(errorKey);
    }
    return holds;
}

bool CredentialsView::CheckEmail() {
    // The second check must not run after the first has failed: both write to the same line, and
    // an empty address would be reported as an invalid one.
    return Check(!Email().empty(), "on_create_account_mail_empty") &&
           Check(CloudUtils::IsValidEmail(Email()), "on_create_account_invalid_mail");
}

bool CredentialsView::CheckPassword() {
    return Check(!Password().empty(), "on_create_account_empty_pass");
}

const std::string& CredentialsView::Email() const {
    return emailField->GetText();
}

const std::string& CredentialsView::Password() const {
    return passwordField->GetText();
}

} // namespace trovelle
