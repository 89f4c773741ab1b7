#include "game/accounts/providers/PlayGamesManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "services/accounts/GameServices.hpp"

namespace trovelle {
namespace {

namespace GameServices = services::GameServices;

Task<bool> SignIn(bool interactive) {
    co_return PlayGamesManager::IsAuthenticated() || co_await GameServices::Authenticate(interactive);
}

Task<> AuthenticatePlayGamesOnStart() {
    co_await SignIn(false);
}

} // namespace

DESCRIBE(PlayGamesManager, Component) {}

void PlayGamesManager::Start() {
    if (engine::Preferences::HasKey(CCPA::playerAgeKey) && !CCPA::isMinor()) {
        Spawn(AuthenticatePlayGamesOnStart());
    }
}

bool PlayGamesManager::IsAuthenticated() {
    return GameServices::LocalPlayer().has_value();
}

Task<std::optional<services::Credential>> PlayGamesManager::AuthenticatePlayGames() {
    // A code expires, so each sign-in asks for its own.
    const std::string code = co_await SignIn(true) ? co_await GameServices::RequestServerAuthCode() : "";
    if (code.empty()) {
        Log::Info("CloudSave. PlayGames sign in failed");
        co_return std::nullopt;
    }
    const GameServices::Player& player = *GameServices::LocalPlayer();
    Log::Info("CloudSave. Play Games Service sign In. Hello, {} ({})", player.name, player.id);
    co_return services::Credential{services::ProviderId::google, code};
}

Task<std::optional<std::string>> PlayGamesManager::ReadPlayGamesSave() {
    if (!co_await SignIn(false)) {
        co_return std::nullopt;
    }
    co_return co_await GameServices::ReadSavedGame(SAVE_FILE_NAME);
}

Task<bool> PlayGamesManager::SaveDataToPlayGamesCloud(std::string data) {
    const std::string description = "Saved game at " + engine::Clock::Now().ToString("MM/dd/yyyy h:mm tt");
    co_return co_await SignIn(false) &&
        co_await GameServices::WriteSavedGame(SAVE_FILE_NAME, data, description);
}

Task<bool> PlayGamesManager::DeleteGameData() {
    co_return co_await SignIn(false) && co_await GameServices::DeleteSavedGame(SAVE_FILE_NAME);
}

} // namespace trovelle
