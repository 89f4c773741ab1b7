#include "game/accounts/providers/GoogleAuthenticationManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseErrorHandler.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "game/accounts/providers/PlayGamesManager.hpp"
#include "services/accounts/Auth.hpp"
#include "services/accounts/GameServices.hpp"

namespace trovelle {
namespace {

namespace Auth = services::Auth;
using services::AuthError;

Task<> ConnectGooglePlayGamesWithFirebase(Callback<> onCancelOrError) {
    const auto credential = co_await PlayGamesManager::AuthenticatePlayGames();
    const AuthError error = credential ? co_await Auth::SignIn(*credential) : AuthError::Failure;
    if (error != AuthError::None) {
        Log::Error("Error al iniciar sesión con Google: {}", engine::EnumName(error));
        onCancelOrError();
        co_return;
    }
    engine::Preferences::SetInt(CloudUtils::loggedWithGoogleKey, 1);
    engine::Preferences::SetString(CloudUtils::authProviderKey, services::ProviderId::google);
    Log::Info("Usuario autenticado: {}", Auth::CurrentUser()->displayName);
}

Auth::Outcome Link() {
    const auto credential = co_await PlayGamesManager::AuthenticatePlayGames();
    co_return credential ? co_await Auth::Link(*credential) : AuthError::Failure;
}

Task<> Download(Callback<> onSuccess, Callback<> onFailure) {
    const auto account = Auth::CurrentUser();
    std::optional<std::string> raw = co_await PlayGamesManager::ReadPlayGamesSave();
    if (!raw || account != Auth::CurrentUser()) {
        Log::Error("Error Trying to Read Play Games Saved Data");
        onFailure();
        co_return;
    }
    const services::GameServices::Player& player = *services::GameServices::LocalPlayer();
    const bool empty = raw->empty();
    CloudManager::Instance()->SetCurrentUser({.uid = player.id, .name = player.name, .raw = std::move(*raw)});
    (empty ? onFailure : onSuccess)();
}

Task<> Report(Task<bool> change, Callback<> onSuccess, Callback<> onFailure) {
    const bool changed = co_await std::move(change);
    (changed ? onSuccess : onFailure)();
}

} // namespace

DESCRIBE(GoogleAuthenticationManager, Component) {}

void GoogleAuthenticationManager::SignInWithGoogle(Callback<> onCancelOrError) {
    signingIn.Stop();
    signingIn = Spawn(ConnectGooglePlayGamesWithFirebase(onCancelOrError));
}

void GoogleAuthenticationManager::LinkGoogleAccount(Callback<> onLinked) {
    if (PlayGamesManager::IsAuthenticated()) {
        Spawn(FirebaseErrorHandler::Handled(Link(), "LinkWithEmailAndPassword", onLinked));
    }
}

void GoogleAuthenticationManager::UploadData(const std::string& raw, Callback<> onSuccess,
                                             Callback<> onFailure) {
    Spawn(Report(PlayGamesManager::SaveDataToPlayGamesCloud(raw), onSuccess, onFailure));
}

void GoogleAuthenticationManager::DownloadData(Callback<> onSuccess, Callback<> onFailure) {
    Spawn(Download(onSuccess, onFailure));
}

void GoogleAuthenticationManager::DeleteData(Callback<> onSuccess, Callback<> onFailure) {
    Spawn(Report(PlayGamesManager::DeleteGameData(), onSuccess, onFailure));
}

} // namespace trovelle
