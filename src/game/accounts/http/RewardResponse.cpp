#include "game/accounts/http/RewardResponse.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

// A reward is a few bundles: a reply of far more values, from whoever answers in place of the rewards, would
// be held as a tree many times its bytes, gigabytes for millions of zeros.
constexpr size_t mostValues = 10'000;
constexpr size_t mostMembers = 1'000;
constexpr int deepest = 16;
// Far more than the field holds in view, which is a few words.
constexpr size_t mostShownBytes = 500;

} // namespace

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
    try {
        return engine::ReadJson<RewardResponse>(
            engine::Json::ParseBounded(text, mostValues, deepest, mostMembers));
    } catch (const engine::JsonError& error) {
        Log::Error("Unreadable RewardResponse: {}", error.what());
        return std::nullopt;
    }
}

std::string RewardResponseParser::ShownReply(std::string_view reply) {
    if (reply.size() > mostShownBytes) {
        Log::Warning("A reward's reply of {} bytes is shown cut", reply.size());
    }
    return engine::Shortened(reply, mostShownBytes);
}

} // namespace trovelle
