/*
 * Gives callers one place to reach the sign-in providers, and declares the calls that ask about or
 * unlink the current account's own. The sign-in and registration forms go through the singleton to
 * a provider and start their requests there.
 */
#pragma once

#include "game/core/generic/Singleton.hpp"

namespace trovelle {

class EmailAuthenticationManager;
class GoogleAuthenticationManager;
class GraphQLAuthenticationManager;

NAMED_ENUM(ProvidersID, Email, Google, Apple);

/// Holds one of each sign-in provider.
class ZeltAuthenticationManager : public Singleton<ZeltAuthenticationManager> {
public:
    // Inside this class the plain name means this method and not the type, so the return type and
    // the field have to be qualified with the namespace.
    Ref<trovelle::GoogleAuthenticationManager> GoogleAuthenticationManager() const {
        return googleAuthenticationManager;
    }
    Ref<trovelle::EmailAuthenticationManager> EmailAuthenticationManager() const {
        return emailAuthenticationManager;
    }
    Ref<GraphQLAuthenticationManager> GraphQLManager() const { return graphQLManager; }

private:
    void Awake() override;

    Ref<trovelle::GoogleAuthenticationManager> googleAuthenticationManager;
    Ref<trovelle::EmailAuthenticationManager> emailAuthenticationManager;
    Ref<GraphQLAuthenticationManager> graphQLManager;

    DESCRIBED(ZeltAuthenticationManager);
};

/// The ways in which the current account can be signed in to.
namespace AuthProvidersManager {

bool CheckIfProviderIsLogged(ProvidersID provider);
int GetAllProviders();
void UnlinkAccountWithProviderId(ProvidersID provider, Callback<> onUnlinked);

} // namespace AuthProvidersManager
} // namespace trovelle
