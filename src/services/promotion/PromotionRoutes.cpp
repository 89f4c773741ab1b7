/*
 * Serves lists of games, their pictures and a count of impressions. The two POST routes build
 * their lists from the catalogue, which is read from the disk again for each request, and the
 * paths in those lists lead back to the two GET routes. Only the impression counts are stored, in
 * the database.
 */
#include "engine/assets/Assets.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

// The promotion and game-list services. Both tell of the games in content/CrossPromo/games.json.
namespace services {
namespace {

using engine::Json;

// Each prefix serves both the links in the answers and the pattern of a route below, so that the
// two agree. Both have to be defined above those routes, which join them with "*" while the
// program starts.
const std::string mediaPath = "/promotion/media/";
const std::string impressionPath = "/promotion/impressions/";

const Table impressions("promotionImpressions (game TEXT PRIMARY KEY, count INTEGER)");

// Straight from the disk, since loaded assets belong to the game's thread.
std::string ReadContent(const std::string& file) {
    const auto path = engine::Assets::Locate(file);
    auto bytes = path ? engine::ReadFile(*path) : std::nullopt;
    // A file that is not found and one that cannot be read are refused alike.
    if (!bytes) {
        throw Refusal(404, "There is no such file");
    }
    return std::move(*bytes);
}

Json Catalogue() {
    return Json::Parse(ReadContent("CrossPromo/games.json"));
}

// The media come from the sizes alone, the same for each game: a size named "popup" becomes the
// file "popup.png".
Json Promoted(const Json& game, const Json& sizes) {
    Json media = Json::Array();
    for (const auto& [name, size] : sizes.Members()) {
        media.Append(
            Json::Object({{"filename", name + ".png"}, {"imageSize", size["text"]}, {"enabled", true}}));
    }
    return Json::Object({{"id", game["id"]},
                         {"name", game["name"]},
                         {"googleId", game["googleId"]},
                         {"media", media},
                         {"weight", game["weight"]},
                         {"clickUrl", ""},
                         {"impressionUrl", impressionPath + game["id"].AsText()}});
}

// For a game with the id "chess" the icon is "/promotion/media/chess/icon.png", which the media
// route reads from "pictures/promotion/chess/icon.png".
Json Listed(const Json& game, const std::string& storePage) {
    const std::string folder = mediaPath + game["id"].AsText();
    const std::string link = storePage + game["googleId"].AsText();
    return Json::Object({{"name", game["name"]},
                         {"slug", game["id"]},
                         {"cross_promotion", game["level"]},
                         {"storeIcon", folder + "/icon.png"},
                         {"socialImage", folder + "/large_banner.png"},
                         {"crossPromo", folder + "/popup.png"},
                         {"intersitial", folder + "/landscape.png"},
                         {"androidLink", link},
                         {"iOSLink", link}});
}

const Route config("POST", "/graphql", [](ServerRequest& request) {
    const Json catalogue = Catalogue();
    Json application = catalogue["application"];
    // The query is searched as text, not parsed, so a client has to write this call with exactly
    // this spacing and these quotes.
    const std::string asked = "application(googleId: \"" + application["googleId"].AsText() + "\")";
    if (!engine::Contains(request.JsonBody()["query"].AsText(), asked)) {
        throw Refusal(404, "There is no such application");
    }
    Json crossSale = Json::Array();
    for (const Json& game : catalogue["games"].Items()) {
        crossSale.Append(Promoted(game, catalogue["sizes"]));
    }
    application.Set("crossSale", crossSale);
    return Json::Object({{"data", Json::Object({{"application", application}, {"cdnUrl", mediaPath}})}});
});

const Route gameList("POST", "/api/game/", [](ServerRequest&) {
    const Json catalogue = Catalogue();
    Json games = Json::Array();
    for (const Json& game : catalogue["games"].Items()) {
        games.Append(Listed(game, catalogue["storePage"].AsText()));
    }
    return Json::Object({{"games", games}});
});

const Route media("GET", mediaPath + "*", [](ServerRequest& request) {
    // Locate refuses a path that leads upwards.
    return ServerReply("image/png", ReadContent("pictures/promotion/" + request.rest));
});

const Route impression("GET", impressionPath + "*", [](ServerRequest& request) {
    const Json catalogue = Catalogue();
    const Json id = request.rest;
    // Only ids in the catalogue are counted, so made-up ones add no rows to the table.
    if (std::ranges::none_of(catalogue["games"].Items(),
                             [&](const Json& game) { return game["id"] == id; })) {
        throw Refusal(404, "There is no such game");
    }
    // The first impression of a game stores 1. The next conflicts with that row's primary key and
    // makes it 2, and the statement returns the new count.
    return request.database.First(
        "INSERT INTO promotionImpressions VALUES (?, 1) "
        "ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
        {id});
});

} // namespace
} // namespace services
