#include "game/accounts/providers/EmailAuthenticationManager.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseErrorHandler.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/providers/GraphQLAuthenticationManager.hpp"
#include "game/accounts/providers/GraphqlServices.hpp"
#include "game/accounts/providers/ZeltAuthenticationManager.hpp"
#include "services/accounts/Auth.hpp"

namespace trovelle {
namespace {

namespace Auth = services::Auth;
using FirebaseErrorHandler::Handled;
using services::AuthError;

services::Credential CredentialOf(const std::string& email, const std::string& password) {
    return {services::ProviderId::password, password, email};
}

Task<> ReportCreation(Auth::Outcome creation) {
    const AuthError error = co_await std::move(creation);
    const auto backend = FirebaseManager::Instance();
    if (error == AuthError::Cancelled) {
        Log::Warning("CreateUserWithEmailAndPasswordAsync was canceled.");
        backend->AuthOnCreateCancel.Raise();
    } else if (error != AuthError::None) {
        FirebaseErrorHandler::FirebaseErrorMSG(error);
        backend->OnLoginError.Raise();
        Log::Warning("CreateUserWithEmailAndPasswordAsync encountered an error: {}", engine::EnumName(error));
        backend->AuthOnCreateFailure.Raise();
    }
}

} // namespace

DESCRIBE(EmailAuthenticationManager, Component) {}

void EmailAuthenticationManager::CreateUserWithEmailAndPasswordAsync(const std::string& email,
                                                                     const std::string& password,
                                                                     const std::string& displayName) {
    Spawn(ReportCreation(Auth::CreateUser(email, password, displayName)));
}

void EmailAuthenticationManager::SignInWithEmailAndPasswordAsync(const std::string& email,
                                                                 const std::string& password) {
    Spawn(Handled(Auth::SignIn(CredentialOf(email, password)), "SignInWithEmailAndPasswordAsync"));
}

void EmailAuthenticationManager::LinkWithEmailAndPassword(const std::string& email,
                                                          const std::string& password, Callback<> onLinked) {
    Spawn(Handled(Auth::Link(CredentialOf(email, password)), "LinkWithEmailAndPassword", onLinked));
}

void EmailAuthenticationManager::ReAuthenticateAsync(const std::string& email, const std::string& password) {
    if (Auth::CurrentUser()) {
        Spawn(
            Handled(Auth::Reauthenticate(CredentialOf(email, password)), "ReAuthWithEmailAndPasswordAsync"));
    }
}

void EmailAuthenticationManager::UploadData(const std::string& raw, Callback<> onSuccess,
                                            Callback<> onFailure) {
    const auto cloud = CloudManager::Instance();
    User changed = cloud->CurrentUser().value_or(User());
    changed.avatar = cloud->CloudAvatarData().Serialize();
    changed.raw = raw;
    ZeltAuthenticationManager::Instance()->GraphQLManager()->UploadWithGraphQL(changed, onSuccess, onFailure);
}

void EmailAuthenticationManager::DownloadData(Callback<> onSuccess, Callback<> onFailure) {
    ZeltAuthenticationManager::Instance()->GraphQLManager()->GetCurrentUser(true, onSuccess, onFailure);
}

void EmailAuthenticationManager::DeleteData(Callback<> onSuccess, Callback<> onFailure) {
    GraphqlServices::Instance()->ScheduleUserDelete(
        {this, [=](bool deleted) { (deleted ? onSuccess : onFailure)(); }});
}

} // namespace trovelle
