#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// One game of the studio's list. Its pictures are addresses.
struct ZeltGame {
    /// The higher, the more it is promoted.
    int cross_promotion = 0;
    std::string name;
    std::string storeIcon;
    std::string socialImage;
    std::string crossPromo;
    std::string intersitial;
    std::string androidLink;

    DESCRIBED(ZeltGame);
};

using ZeltGames = std::vector<ZeltGame>;

/// Keeps the list of the studio's games for a day, and tells the widgets how a request for it ended.
namespace CrossPromotionState {

std::string URL();
/// A longer list holds more than the widgets can show, and is refused unread.
constexpr size_t mostReplyBytes = 256 * 1024;
Event<const ZeltGames&>& SuccessGamesEvent();
Event<const std::string&>& FailedGameEvent();

std::optional<engine::DateTime> lastUpdated();
/// None when there is no list, or it is more than a day old.
std::optional<ZeltGames> games();

/// A reply without a list, or of more games or bytes than the widgets can use, counts as a failure, and the
/// stored one stays. Read on another thread, it ends on a later frame.
Task<> SuccesfullCall(std::string reply);
void FailedCall(const std::string& error);
void OnCacheFound();

} // namespace CrossPromotionState
} // namespace trovelle
