// The server's side of promotional codes and of cheats that are redeemed by name, with a few samples of each.

#include "engine/base/Guid.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

namespace services {
namespace {

using engine::Json;

constexpr const char* game = "Trovelle";
constexpr const char* frameworkCheats = "9D99A232-12D2-4E5C-B411-698E98A24CE7";
constexpr const char* replayCheats = "EF1E027B-DC41-47D2-9BFA-88DC03D79D99";

Json Bundle(const char* kind, int quantity) {
    return Json::Object(
        {{"reward_type", kind}, {"reward_name", engine::ToLower(kind)}, {"quantity", quantity}});
}

Json Reward(const char* reply, std::initializer_list<Json> bundles) {
    return Json::Object(
        {{"success", 1}, {"game", game}, {"reply", reply}, {"bundles", Json::Array(bundles)}});
}

const std::map<std::string, Json> rewards = {
    {"welcome", Reward("Welcome home!", {Bundle("COINS", 300), Bundle("GEMS", 10)})},
    {"teatime", Reward("The kettle is on!", {Bundle("COINS", 150)})},
    {"sparkle", Reward("Something shiny!", {Bundle("GEMS", 25)})},
};

/// A cheat that calls one method, with the sender's first parameter if it takes one.
Json Calling(const char* classGuid, const char* methodGuid, const char* parameterType = nullptr) {
    Json parameters = Json::Array();
    if (parameterType) {
        parameters.Append(Json::Object({{"type", parameterType}, {"value", "%%1%%"}}));
    }
    return Json::Object({{"Methods", Json::Array({Json::Object({{"classGUID", classGuid},
                                                                {"methodGUID", methodGuid},
                                                                {"parameters", parameters}})})}});
}

/// A cheat that assigns the sender's first parameter to a saved variable.
Json Assigning(std::string_view variable) {
    const std::string id = engine::Guid::FromName(variable).ToString();
    return Json::Object(
        {{"Variables",
          Json::Array({Json::Object({{"idVariable", id}, {"operation", 0}, {"value", "%%1%%"}})})}});
}

const std::map<std::string, Json>& Cheats() {
    static const std::map<std::string, Json> cheats = {
        {"ñunlockmenu", Calling(frameworkCheats, "C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4")},
        {"ñregisteryou", Calling(frameworkCheats, "BBA2DE0D-49D3-41B4-8624-6407988B71D5", "System.String")},
        {"ñverifyme", Calling(frameworkCheats, "FAAC838E-BC28-468F-9750-78F4275EDF6B", "System.String")},
        {"ñsnapshot", Calling(frameworkCheats, "E0CDC787-6BB0-4C13-9543-D3C2858D0830", "System.String")},
        {"ñmacro", Calling(replayCheats, "CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "System.Int32")},
        {"ñsetcoins", Assigning("Inventory_Currency:Inventory_Currency_soft_currency01")},
    };
    return cheats;
}

/// Placeholders for which there is no parameter stay, and the game then says which are missing.
std::string FilledIn(std::string cheat, const std::string& parameters) {
    int number = 0;
    for (const std::string& parameter : engine::Split(parameters, ',', engine::EmptyParts::Remove)) {
        cheat = engine::Replace(cheat, engine::Format("\"%%{0}%%\"", ++number), Json(parameter).Dump());
    }
    return cheat;
}

Json Unknown() {
    return Json::Object({{"success", 0}, {"message", "There is no such code"}});
}

const Route claim("POST", "/api/claimV2/", [](ServerRequest& request) {
    // The form's fields are decoded as they are read: a code is matched as the player typed it.
    const auto found = rewards.find(request.Field("reward"));
    return found == rewards.end() ? Unknown() : found->second;
});

const Route olderClaim("POST", "/api/claim-reward", [](ServerRequest& request) {
    const auto found = rewards.find(engine::ToLower(request.Field("reward")));
    if (found == rewards.end()) {
        throw Refusal(404, "There is no such code");
    }
    return found->second;
});

const Route redeem("GET", "/api/v2/cheats/game/redeem/*", [](ServerRequest& request) {
    const auto found = Cheats().find(engine::ToLower(request.rest));
    if (found == Cheats().end()) {
        return Unknown();
    }
    const std::string text = FilledIn(found->second.Dump(), request.fields["params"]);
    return Json::Object({{"success", 1}, {"bundle", Json::Object({{"json", text}})}});
});

} // namespace
} // namespace services
