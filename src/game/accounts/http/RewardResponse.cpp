#include "game/accounts/http/RewardResponse.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"

namespace trovelle {

DESCRIBE(RewardResponseData) {
    type.Field("reply", &RewardResponseData::reply);
    type.Field("quantity", &RewardResponseData::quantity);
    type.Field("reward_type", &RewardResponseData::reward_type);
    type.Field("reward_name", &RewardResponseData::reward_name);
}

DESCRIBE(RewardResponse) {
    type.Field("success", &RewardResponse::success);
    type.Field("reply", &RewardResponse::reply);
    type.Field("message", &RewardResponse::message);
    type.Field("game", &RewardResponse::game);
    type.Field("bundles", &RewardResponse::bundles);
}

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view text) {
    // A blank reply reads as no record without a word, yet it is no reply either.
    if (text.find_first_not_of(" \t\r\n") == text.npos) {
        Log::Error("Unreadable RewardResponse: the reply is empty");
        return std::nullopt;
    }
    return engine::TryFromJson<RewardResponse>(text);
}

} // namespace trovelle
