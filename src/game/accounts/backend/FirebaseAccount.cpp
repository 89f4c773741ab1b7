/*
 * Follows the sign-in service's current user and turns each change into the game's account events.
 * A new user raises OnLoginSuccess, then a token is fetched and stored for GraphqlServices, and
 * AuthOnSignIn follows once a cloud manager exists. A sign-out clears the token, lets the cloud
 * manager forget the user and raises AuthOnSignOut. The requests run as spawned tasks, so the
 * public methods return before their outcome is known.
 */
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseErrorHandler.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "game/accounts/providers/GraphqlServices.hpp"
#include "services/accounts/Auth.hpp"

namespace trovelle {

namespace Auth = services::Auth;
using FirebaseErrorHandler::ReportSignIn;
using services::AuthError;

void FirebaseManager::InitializeAuth() {
    Auth::StateChanged().Add(this, &FirebaseManager::AuthStateChanged);
    // Called once by hand to pick up a user who was signed in before the handler was added.
    AuthStateChanged();
}

void FirebaseManager::AuthStateChanged() {
    const auto formerUser = std::exchange(firebaseUser, Auth::CurrentUser());
    // Compares the pointers, not the accounts. It also ensures that formerUser is not null when
    // AfterSignOut gets it: if there is no user now and something changed, there was one before.
    if (formerUser == firebaseUser) {
        return;
    }
    // The token and the waiting flag belong to the former user, so they go before any listener
    // hears of the new one.
    GraphqlServices::AuthToken->clear();
    waitingCloud = false;
    if (!firebaseUser) {
        AfterSignOut(*formerUser);
        return;
    }
    Log::Error("Firebase: user signed in successfully: {} ({})", firebaseUser->displayName,
               firebaseUser->uid);
    OnLoginSuccess.Raise();
    GetToken();
}

void FirebaseManager::AfterSignOut(const services::Account& formerUser) {
    Log::Info("Signed out {}", formerUser.uid);
    engine::Preferences::DeleteKey(CloudUtils::loggedWithGoogleKey);
    if (const auto cloud = CloudManager::Existing()) {
        cloud->ForgetUser();
    }
    AuthOnSignOut->Raise();
}

void FirebaseManager::GetToken() {
    Spawn(GettingToken());
}

Task<> FirebaseManager::GettingToken() {
    Log::Info("GetToken");
    // On failure ReportSignIn has already raised the event, and neither the token nor the waiting
    // flag is touched.
    if (!ReportSignIn("TokenAsync", co_await Auth::FetchIdToken())) {
        co_return;
    }
    *GraphqlServices::AuthToken = Auth::IdToken();
    // Without a cloud manager the flag stays set, and IsWaitingCloud tells of it until
    // CallSignInCloud or a change of user clears it.
    waitingCloud = true;
    if (CloudManager::Existing()) {
        CallSignInCloud();
    }
}

void FirebaseManager::CallSignInCloud() {
    Log::Info("{} - CallSignInCloud", Name());
    waitingCloud = false;
    AuthOnSignIn->Raise();
}

void FirebaseManager::SignInAnonymously() {
    Spawn(SigningInAnonymously());
}

Task<> FirebaseManager::SigningInAnonymously() {
    ReportSignIn("SignInAnonymouslyAsync", co_await Auth::SignInAnonymously());
}

void FirebaseManager::SignOut() {
    // The key goes at once, without waiting for the service; AfterSignOut deletes it again when
    // the change of user arrives.
    engine::Preferences::DeleteKey(CloudUtils::loggedWithGoogleKey);
    Spawn(Auth::SignOut());
}

void FirebaseManager::DeleteAccount() {
    if (IsLoggedIn()) {
        Spawn(DeletingAccount());
    }
}

Task<> FirebaseManager::DeletingAccount() {
    Log::Info("DeleteAccount");
    const AuthError error = co_await Auth::DeleteUser();
    // A deletion that didn't work raises two events: the general one from ReportSignIn, and then
    // the one for deletions.
    if (!ReportSignIn("User deleted", error)) {
        (error == AuthError::Cancelled ? OnDeleteCancel : OnDeleteFailure).Raise();
        co_return;
    }
    if (const auto cloud = CloudManager::Existing()) {
        cloud->AfterUserRemoved();
    }
    Log::Info("User deleted successfully.");
}

void FirebaseManager::ChangePass(const std::string& email) {
    Spawn(SendingResetMail(email));
}

// Takes the address by value, since the task outlives the reference that ChangePass was given.
Task<> FirebaseManager::SendingResetMail(std::string email) {
    if (const AuthError error = co_await Auth::SendPasswordReset(email); error != AuthError::None) {
        FirebaseErrorHandler::FirebaseErrorMSG(error);
        OnMailSentError.Raise();
        co_return;
    }
    Log::Info("Password reset email sent successfully.");
    OnMailSent.Raise();
}

} // namespace trovelle
