#include "game/accounts/providers/ZeltAuthenticationManager.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/providers/EmailAuthenticationManager.hpp"
#include "game/accounts/providers/GoogleAuthenticationManager.hpp"
#include "game/accounts/providers/GraphQLAuthenticationManager.hpp"
#include "services/accounts/Auth.hpp"

namespace trovelle {
namespace {

namespace Auth = services::Auth;
namespace ProviderId = services::ProviderId;

std::string IdOf(ProvidersID provider) {
    constexpr std::array ids = {ProviderId::password, ProviderId::google, ProviderId::apple};
    return ids.at(static_cast<size_t>(provider));
}

Task<> Unlink(ProvidersID provider, Callback<> onUnlinked) {
    if (const auto error = co_await Auth::Unlink(IdOf(provider)); error != services::AuthError::None) {
        Log::Error("UnlinkAsync encountered an error: {}", engine::EnumName(error));
    } else {
        onUnlinked();
    }
}

} // namespace

DESCRIBE(ZeltAuthenticationManager, Component) {}

void ZeltAuthenticationManager::Awake() {
    Singleton::Awake();
    googleAuthenticationManager = GetNode().AddComponent<trovelle::GoogleAuthenticationManager>();
    emailAuthenticationManager = GetNode().AddComponent<trovelle::EmailAuthenticationManager>();
    graphQLManager = GetNode().AddComponent<GraphQLAuthenticationManager>();
}

bool AuthProvidersManager::CheckIfProviderIsLogged(ProvidersID provider) {
    return Auth::CurrentUser() && Auth::CurrentUser()->Has(IdOf(provider));
}

int AuthProvidersManager::GetAllProviders() {
    return Auth::CurrentUser() ? static_cast<int>(Auth::CurrentUser()->providerIds.size()) : 0;
}

void AuthProvidersManager::UnlinkAccountWithProviderId(ProvidersID provider, Callback<> onUnlinked) {
    ZeltAuthenticationManager::Instance()->Spawn(Unlink(provider, onUnlinked));
}

} // namespace trovelle
