/*
 * Runs the sign-in form: each way in, and the recovery mail, locks the buttons with BeginRequest
 * and hands the request to the backend or a provider. Failures come back as events, or for Google
 * also through a callback, and end the request with a message. A successful sign-in is not handled
 * here, as the account window listens for it and changes the view.
 */
#include "game/accounts/screens/LoginView.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseErrorHandler.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/providers/EmailAuthenticationManager.hpp"
#include "game/accounts/providers/GoogleAuthenticationManager.hpp"
#include "game/accounts/providers/ZeltAuthenticationManager.hpp"

namespace trovelle {

DESCRIBE(LoginView, CredentialsView) {
    type.Field("recoverPassButton", &LoginView::recoverPassButton).Required();
    type.Field("passMsg", &LoginView::passMsg).Required();
    type.Method("LogIn", &LoginView::LogIn);
    type.Method("LogInAsGuest", &LoginView::LogInAsGuest);
    type.Method("LogInWithGoogle", &LoginView::LogInWithGoogle);
    type.Method("RecoverPassword", &LoginView::RecoverPassword);
    type.Method("OfferRecovery", &LoginView::OfferRecovery);
}

void LoginView::Awake() {
    const auto backend = FirebaseManager::Instance();
    ShowErrorOn(backend->AuthOnSignInCancel, "on_login_canceled");
    ShowErrorOn(backend->AuthOnSignInFailure, "on_login_failed");
    Listen(backend->OnMailSentError, [this] { OnMailSentError(); });
    Listen(backend->OnMailSent, [this] {
        EndRequest();
        ShowMailSent(true);
    });
}

void LoginView::OnEnable() {
    CredentialsView::OnEnable();
    // Brings back the recovery button, which a mail sent during an earlier visit would have left
    // hidden.
    OfferRecovery();
}

void LoginView::LogIn() {
    if (CheckEmail() && CheckPassword()) {
        BeginRequest();
        ZeltAuthenticationManager::Instance()->EmailAuthenticationManager()->SignInWithEmailAndPasswordAsync(
            Email(), Password());
    }
}

void LoginView::LogInAsGuest() {
    BeginRequest();
    FirebaseManager::Instance()->SignInAnonymously();
}

void LoginView::LogInWithGoogle() {
    BeginRequest();
    ZeltAuthenticationManager::Instance()->GoogleAuthenticationManager()->SignInWithGoogle(
        {this, [this] { ShowError("on_login_failed"); }});
}

void LoginView::RecoverPassword() {
    // Only the address is checked, as a player who has lost the password cannot be asked for it.
    if (CheckEmail()) {
        BeginRequest();
        FirebaseManager::Instance()->ChangePass(Email());
    }
}

void LoginView::ShowMailSent(bool sent) {
    // The message and the button take turns: a sent mail hides the button until OfferRecovery
    // passes false.
    passMsg->SetActive(sent);
    recoverPassButton->SetActive(!sent);
}

void LoginView::OnMailSentError() {
    // The handler's message is shared and already fit to show, so it goes straight to EndRequest.
    // ShowError takes a localization key instead, and serves when there is no message.
    if (FirebaseErrorHandler::errorMessage->empty()) {
        ShowError("Account_Unreachable");
    } else {
        EndRequest(*FirebaseErrorHandler::errorMessage);
    }
}

} // namespace trovelle
