#include "game/marketing/crosspromo/list/CrossPromotionState.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "services/Hosts.hpp"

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

std::optional<ZeltGames> ReadGames(std::string_view reply) {
    try {
        const engine::Json json = engine::Json::Parse(reply);
        if (json["games"].IsArray()) {
            return engine::ReadJson<ZeltGames>(json["games"]);
        }
    } catch (const engine::JsonError& error) {
        Log::Info("Unreadable list of games: {}", error.what());
    }
    return std::nullopt;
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
    return ReadGames(Preferences::GetString(JSON_STRING_KEY));
}

void SuccesfullCall(const std::string& reply) {
    const auto list = ReadGames(reply);
    if (!list) {
        FailedCall("The reply lists no games");
        return;
    }
    Preferences::SetString(JSON_STRING_KEY, reply);
    Preferences::SetString(LAST_UPDATED_KEY, NTimeManager::CurrentTime().ToString(DATE_FORMAT));
    succeeded->Raise(*list);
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
