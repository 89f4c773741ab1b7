#pragma once

#include "engine/scene/Event.hpp"
#include "engine/scene/Task.hpp"
#include "services/accounts/AuthTypes.hpp"

/// The sign-in service. A sign-in lasts over restarts. Each operation gives `AuthError::None` when it worked.
namespace services::Auth {

using Outcome = engine::Task<AuthError>;

/// Null when nobody is signed in. It is another object only after another sign-in.
std::shared_ptr<const Account> CurrentUser();
engine::Event<>& StateChanged();

Outcome SignInAnonymously();
Outcome SignIn(Credential credential);
/// Also signs the new account in.
Outcome CreateUser(std::string email, std::string password, std::string displayName);
/// Forgets the sign-in at once, whether or not the service can then be told to revoke it.
engine::Task<> SignOut();
Outcome SendPasswordReset(std::string email);

// These act on the current user, who is signed out if the service no longer knows them.
Outcome Link(Credential credential);
Outcome Unlink(std::string providerId);
Outcome Reauthenticate(Credential credential);
Outcome DeleteUser();
/// Gets a new `IdToken`, unless there is one and it is not `forced`.
Outcome FetchIdToken(bool forced = false);

/// What the user service takes as proof of the current user. It expires.
const std::string& IdToken();

} // namespace services::Auth
