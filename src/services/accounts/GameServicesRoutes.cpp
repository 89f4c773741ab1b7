// The server's side of `GameServices`. It holds one copy of each saved game, so the latest write wins.
#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

constexpr size_t shortestKey = 32;
// The game keeps one saved game; a player who stores more than a few under other names is filling the disk.
constexpr int64_t savedGamesAPlayer = 4;

const Table players("players (id TEXT PRIMARY KEY, keyDigest TEXT UNIQUE, name TEXT)");
const Table savedGames(
    "savedGames (player TEXT, name TEXT, data TEXT, description TEXT, PRIMARY KEY (player, name))");

const Route signIn("POST", "/games/sign-in", [](ServerRequest& request) {
    const Json body = request.JsonBody();
    if (body["key"].AsText().size() < shortestKey) {
        throw Refusal(400, "The key is too short");
    }
    const std::string digest = Tokens::Digest(body["key"].AsText());
    request.database.Run("INSERT OR IGNORE INTO players VALUES (?, ?, ?)",
                         {Tokens::NewId(), digest, body["name"].AsText()});
    Json player = request.database.First("SELECT id, name FROM players WHERE keyDigest = ?", {digest});
    player.Set("token", Tokens::player.Issue(request, player["id"].AsText()));
    return player;
});

const Route authCode("POST", "/games/auth-code", [](ServerRequest& request) {
    return Json::Object({{"code", Tokens::authCode.Issue(request, Tokens::player.BearerOf(request))}});
});

// A saved game may be of megabytes, as a record is, and a player has as many tokens as sign-ins: its reads,
// writes and deletions wait in a lane of the player's, in turn with the quick routes, where readers of one
// made-up player's saved game had held every quick answer, and every other player, some twenty seconds.
const Route reading("POST", "/games/read", Route::Pace::Owned, [](ServerRequest& request) {
    const Json game =
        request.database.First("SELECT data, description FROM savedGames WHERE player = ? AND name = ?",
                               {Tokens::player.BearerOf(request), request.JsonBody()["name"].AsText()});
    return game.IsNull() ? Json::Object({{"data", ""}}) : game;
});

const Route writing("POST", "/games/write", Route::Pace::Owned, Route::Body::Large,
                    [](ServerRequest& request) {
                        const std::string player = Tokens::player.BearerOf(request);
                        const Json body = request.TakeJsonBody();
                        const Json others = request.database.First(
                            "SELECT count(*) AS count FROM savedGames WHERE player = ? AND name != ?",
                            {player, body["name"]});
                        if (others["count"].AsInt64() >= savedGamesAPlayer) {
                            throw Refusal(507, "This player has as many saved games as it may keep");
                        }
                        request.database.Run("REPLACE INTO savedGames VALUES (?, ?, ?, ?)",
                                             {player, body["name"].AsText(), body["data"].AsText(),
                                              body["description"].AsText()});
                        return Json::Object({{"done", true}});
                    });

const Route deleting("POST", "/games/delete", Route::Pace::Owned, [](ServerRequest& request) {
    request.database.Run("DELETE FROM savedGames WHERE player = ? AND name = ?",
                         {Tokens::player.BearerOf(request), request.JsonBody()["name"].AsText()});
    return Json::Object({{"done", true}});
});

} // namespace
} // namespace services
