#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// One line of what a promo code grants.
struct RewardBundle {
    std::string reward_type;
    int quantity = 0;

    DESCRIBED(RewardBundle);
};

/// The reply to the claim of a promo code.
struct Reward {
    std::string slug;
    std::string game;
    std::string token;
    std::string status;
    std::string created;
    std::string reply;
    std::vector<RewardBundle> bundles;

    DESCRIBED(Reward);
};

/// Relays how the claim of a promo code ended.
namespace NetState {

std::string REWARD_URL();

Event<const Reward&>& SuccesfullPromoEvent();
Event<const std::string&>& FailedPromoEvent();

/// A reply that cannot be read counts as a failure. It is read and quoted off the frame, since whoever
/// answers may send megabytes.
Task<> SuccesfullCall(std::string reply);
void FailedCall(const std::string& error);
/// In lower case, without blanks.
std::string SlugKey(std::string_view text);
/// A new id at each call, shaped as a device's (seven numbers of four digits, as 4-4-12-8), that tells
/// nothing about the device: for claims that must not be traced to it.
std::string MadeUpId();

} // namespace NetState
} // namespace trovelle
