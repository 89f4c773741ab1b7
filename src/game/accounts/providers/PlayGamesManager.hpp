#pragma once

#include <optional>

#include "game/core/generic/Singleton.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {

/// The game's side of the game-services platform: its player, and the one saved game that holds the cloud
/// save. It signs an adult in silently when the game starts.
class PlayGamesManager : public Singleton<PlayGamesManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "bramble-den-save";

    static bool IsAuthenticated();
    /// Signs the player in, unless they are, and gives what the backend takes as proof of that. None on
    /// failure.
    static Task<std::optional<services::Credential>> AuthenticatePlayGames();

    // These try a silent sign-in first when nobody is signed in.
    static Task<std::optional<std::string>> ReadPlayGamesSave();
    static Task<bool> SaveDataToPlayGamesCloud(std::string data);
    static Task<bool> DeleteGameData();

private:
    void Start() override;

    DESCRIBED(PlayGamesManager);
};

} // namespace trovelle
