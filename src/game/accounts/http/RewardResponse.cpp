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
    return engine::TryFromJson<RewardResponse>(text);
}

} // namespace trovelle
