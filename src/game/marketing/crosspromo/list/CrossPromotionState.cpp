#include "game/marketing/crosspromo/list/CrossPromotionState.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace trovelle {

DESCRIBE(ZeltGame) {
    type.Field("cross_promotion", &ZeltGame::cross_promotion);
    type.Field("name", &ZeltGame::name);
    type.Field("storeIcon", &ZeltGame::storeIcon);
    type.Field("socialImage", &ZeltGame::socialImage);
    type.Field("crossPromo", &ZeltGame::crossPromo);
    type.Field("intersitial", &ZeltGame::intersitial);
    type.Field("androidLink", &ZeltGame::androidLink);
}

namespace CrossPromotionState {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm";
constexpr std::string_view LAST_UPDATED_KEY = "ZELT_CROSS_PROMOTION_LAST_UPDATED";
constexpr std::string_view JSON_STRING_KEY = "ZELT_CROSS_PROMOTION_JSON_STRING";

Global<Event<const ZeltGames&>> succeeded;
Global<Event<const std::string&>> failed;

// The list shows four games and the full-screen promotion one of them: a reply of more is no list the studio
// sends, and of megabytes would take seconds to read and room on the device to keep.
constexpr size_t mostGames = 50;

Global<std::optional<ZeltGames>> kept;

std::optional<ZeltGames> ReadGames(std::string_view reply) {
    if (reply.size() > mostReplyBytes) {
        Log::Info("Unreadable list of games: {} bytes, more than {}", reply.size(), mostReplyBytes);
        return std::nullopt;
    }
    try {
        const engine::Json json = engine::Json::Parse(reply);
        const engine::Json& games = json["games"];
        if (games.IsArray() && games.Items().size() > mostGames) {
            Log::Info("Unreadable list of games: {} games, more than {}", games.Items().size(), mostGames);
        } else if (games.IsArray()) {
            return engine::ReadJson<ZeltGames>(games);
        }
    } catch (const engine::JsonError& error) {
        Log::Info("Unreadable list of games: {}", error.what());
    }
    return std::nullopt;
}

// A list kept by an earlier version may be of any size: one too large is let go unread.
std::optional<ZeltGames> StoredGames() {
    std::string text = Preferences::GetString(JSON_STRING_KEY);
    if (text.size() > mostReplyBytes) {
        Log::Info("The kept list of games is {} bytes, more than {}; it is let go", text.size(),
                  mostReplyBytes);
        Preferences::DeleteKey(JSON_STRING_KEY);
        return std::nullopt;
    }
    return ReadGames(text);
}

} // namespace

std::string URL() {
    return services::Hosts::Url("gameList", "/api/game/");
}

Event<const ZeltGames&>& SuccessGamesEvent() {
    return *succeeded;
}

Event<const std::string&>& FailedGameEvent() {
    return *failed;
}

std::optional<engine::DateTime> lastUpdated() {
    return engine::DateTime::ParseExact(Preferences::GetString(LAST_UPDATED_KEY), DATE_FORMAT);
}

std::optional<ZeltGames> games() {
    const auto fetched = lastUpdated();
    if (!fetched || NTimeManager::CurrentTime() > fetched->AddDays(1)) {
        return std::nullopt;
    }
    if (!*kept) {
        *kept = StoredGames();
    }
    return *kept;
}

Task<> SuccesfullCall(std::string reply) {
    auto text = std::make_shared<std::string>(std::move(reply));
    auto list = std::make_shared<std::optional<ZeltGames>>();
    // Read off the frame: whoever answers in place of the server may send a large list.
    co_await engine::Http::OffFrame([text, list] {
        *list = ReadGames(*text);
        // One that is not taken is let go here, since megabytes freed on the frame would hold it.
        if (!*list) {
            std::string().swap(*text);
        }
    });
    if (!*list) {
        FailedCall("The reply lists no games");
        co_return;
    }
    Preferences::SetString(JSON_STRING_KEY, *text);
    Preferences::SetString(LAST_UPDATED_KEY, NTimeManager::CurrentTime().ToString(DATE_FORMAT));
    *kept = **list;
    succeeded->Raise(**list);
}

void FailedCall(const std::string& error) {
    Log::Info("WWW Error: {}", error);
    failed->Raise(error);
}

void OnCacheFound() {
    if (const auto list = games()) {
        succeeded->Raise(*list);
    }
}

} // namespace CrossPromotionState
} // namespace trovelle
