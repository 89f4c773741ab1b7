/*
 * Turns an error of the sign-in service into a text for the player and into events on the
 * FirebaseManager. FirebaseErrorMSG prepares the text, ReportSignIn raises the cancel or failure
 * event, and HandleServerCommunicationErrors does both in that order. Handled wraps them around a
 * running operation. An instance of the manager must exist whenever an event is to be raised.
 */
#include "game/accounts/backend/FirebaseErrorHandler.hpp"

#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

using services::AuthError;

// WrongPassword, for example, leads to the text of "on_wrong_password". An error that isn't listed
// goes to analytics instead.
const std::map<AuthError, std::string> messageKeys = {
    {AuthError::Failure, "on_login_failed"},
    {AuthError::AccountExistsWithDifferentCredentials, "on_different_credentials"},
    {AuthError::EmailAlreadyInUse, "on_email_in_use"},
    {AuthError::RequiresRecentLogin, "on_requires_recent_login"},
    {AuthError::InvalidEmail, "on_create_account_invalid_mail"},
    {AuthError::WrongPassword, "on_wrong_password"},
    {AuthError::UserNotFound, "on_account_dont_exist"},
    {AuthError::ProviderAlreadyLinked, "on_already_linked"},
    {AuthError::WeakPassword, "on_weak_password"},
    {AuthError::MissingEmail, "on_create_account_mail_empty"},
    {AuthError::MissingPassword, "on_create_account_empty_pass"},
    {AuthError::Cancelled, "on_login_canceled"}};

} // namespace

void FirebaseErrorHandler::FirebaseErrorMSG(AuthError error) {
    Log::Error("{}", engine::EnumName(error));
    if (const auto key = messageKeys.find(error); key != messageKeys.end()) {
        *errorMessage = Localization::Get(key->second);
    } else {
        // Otherwise the text of an earlier error would be shown for this one.
        errorMessage->clear();
        FirebaseManager::SendEvents("CloudException", {{"Exception", error}});
    }
    // Raised last, because its listeners read errorMessage.
    FirebaseManager::Instance()->OnFailedMSG.Raise();
}

bool FirebaseErrorHandler::ReportSignIn(std::string_view operation, AuthError error) {
    if (error == AuthError::Cancelled) {
        Log::Warning("{} was canceled.", operation);
        FirebaseManager::Instance()->AuthOnSignInCancel.Raise();
    } else if (error != AuthError::None) {
        Log::Warning("{} encountered an error: {}", operation, engine::EnumName(error));
        FirebaseManager::Instance()->AuthOnSignInFailure.Raise();
    }
    // Success is silent: no event and no log line, only true.
    return error == AuthError::None;
}

bool FirebaseErrorHandler::HandleServerCommunicationErrors(AuthError error, std::string_view operation) {
    // A player who cancels gets no error text, just the cancel event from ReportSignIn.
    if (error != AuthError::None && error != AuthError::Cancelled) {
        FirebaseErrorMSG(error);
    }
    return ReportSignIn(operation, error);
}

// The arguments are taken by value because the coroutine still needs them after its caller has
// gone on.
Task<> FirebaseErrorHandler::Handled(Task<AuthError> outcome, std::string operation, Callback<> onSuccess) {
    if (HandleServerCommunicationErrors(co_await std::move(outcome), operation)) {
        onSuccess();
    }
}

} // namespace trovelle
