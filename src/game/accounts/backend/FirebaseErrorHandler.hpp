#pragma once

#include "game/Common.hpp"
#include "services/accounts/AuthTypes.hpp"

/// Turns the sign-in service's errors into messages and into the account events of `FirebaseManager`.
namespace trovelle::FirebaseErrorHandler {

/// What the last error means for the player; empty if it has no message of its own.
inline Global<std::string> errorMessage;

/// Sets the message and raises OnFailedMSG. An error without one is reported to analytics.
void FirebaseErrorMSG(services::AuthError error);
/// Logs an operation that was cancelled or failed, and raises that event. True when it worked.
bool ReportSignIn(std::string_view operation, services::AuthError error);
/// Both of the above, for what a provider did. True when it worked.
bool HandleServerCommunicationErrors(services::AuthError error, std::string_view operation);
/// Waits for the operation and handles its end.
Task<> Handled(Task<services::AuthError> outcome, std::string operation, Callback<> onSuccess = {});

} // namespace trovelle::FirebaseErrorHandler
