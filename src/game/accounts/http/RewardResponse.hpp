#pragma once

#include <optional>

#include "game/Common.hpp"

namespace trovelle {

/// One line of what a claimed code grants.
struct RewardResponseData {
    std::string reply;
    int quantity = 0;
    std::string reward_type;
    std::string reward_name;

    DESCRIBED(RewardResponseData);
};

/// The reward service's reply to a claim.
struct RewardResponse {
    int success = 0;
    std::string reply;
    std::string message;
    std::string game;
    /// Empty when the reply grants nothing.
    std::vector<RewardResponseData> bundles;

    DESCRIBED(RewardResponse);
};

using OnRewardResponse = Event<const RewardResponse&>;

namespace RewardResponseParser {

/// A reward is a line of words and a few bundles, well under a kilobyte, and the reader takes no more than
/// some thousands of values: a longer reply is cut off as it comes and read no further, since one near the
/// 64 MB that any answer may be took some four times its bytes while it was read.
inline constexpr std::size_t mostReplyBytes = std::size_t{256} << 10;

/// None, with a line in the log, for a text that is no such reply.
std::optional<RewardResponse> ParseData(std::string_view text);

/// The reply as the code's field shows it: a line, whatever length whoever answers sends, since a text of
/// megabytes would take every frame to draw.
std::string ShownReply(std::string_view reply);

} // namespace RewardResponseParser
} // namespace trovelle
