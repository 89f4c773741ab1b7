/*
 * Runs the registration form, adding a display name to the address and password that its base
 * checks. Once all three pass, the request goes to the email provider, and failures come back
 * through the backend events wired up in Awake.
 */
#include "game/accounts/screens/RegisterView.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/providers/EmailAuthenticationManager.hpp"
#include "game/accounts/providers/ZeltAuthenticationManager.hpp"

namespace trovelle {

DESCRIBE(RegisterView, CredentialsView) {
    type.Field("displayNameField", &RegisterView::displayNameField).Required();
    type.Method("CreateAccount", &RegisterView::CreateAccount);
}

void RegisterView::Awake() {
    const auto backend = FirebaseManager::Instance();
    ShowErrorOn(backend->AuthOnCreateFailure, "on_create_failure");
    ShowErrorOn(backend->AuthOnCreateCancel, "on_create_cancel");
    // The account was made, but no token came for it.
    ShowErrorOn(backend->AuthOnSignInFailure, "on_login_failed");
}

void RegisterView::CreateAccount() {
    const std::string& name = displayNameField->GetText();
    // The checks stop at the first failure, so with all three fields empty only the missing name
    // is reported, and no request begins.
    if (Check(!name.empty(), "on_create_account_empty_name") && CheckEmail() && CheckPassword()) {
        BeginRequest();
        ZeltAuthenticationManager::Instance()
            ->EmailAuthenticationManager()
            ->CreateUserWithEmailAndPasswordAsync(Email(), Password(), name);
    }
}

} // namespace trovelle
