/*
 * Turns the reply to a reward claim into one of two events that all listeners share.
 * SuccesfullCall parses the reply off the frame and raises the success event, or goes through
 * FailedCall when it cannot be read. The rest builds the claim address and the identifiers.
 */
#include "game/accounts/http/NetState.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Memory.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Http.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace trovelle {
namespace {

Global<Event<const Reward&>> succeeded;
Global<Event<const std::string&>> failed;

} // namespace

DESCRIBE(RewardBundle) {
    type.Field("reward_type", &RewardBundle::reward_type);
    type.Field("quantity", &RewardBundle::quantity);
}

DESCRIBE(Reward) {
    type.Field("slug", &Reward::slug);
    type.Field("game", &Reward::game);
    type.Field("token", &Reward::token);
    type.Field("status", &Reward::status);
    type.Field("created", &Reward::created);
    type.Field("reply", &Reward::reply);
    type.Field("bundles", &Reward::bundles);
}

std::string NetState::REWARD_URL() {
    return services::Hosts::Url("rewards", "/api/claim-reward");
}

Event<const Reward&>& NetState::SuccesfullPromoEvent() {
    return *succeeded;
}

Event<const std::string&>& NetState::FailedPromoEvent() {
    return *failed;
}

Task<> NetState::SuccesfullCall(std::string reply) {
    // Shared, so that the work off the frame and this coroutine hold the same two results; they
    // are read only after the await.
    auto excerpt = std::make_shared<std::string>();
    auto reward = std::make_shared<std::optional<Reward>>();
    // The reply moves into the work, so only the excerpt is left for the log.
    co_await engine::Http::OffFrame([reply = std::move(reply), excerpt, reward] {
        *excerpt = engine::Excerpt(reply);
        *reward = engine::TryFromJson<Reward>(reply);
    });
    Log::Info("WWW Succes: {}", *excerpt);
    // The optional is empty when the reply did not parse as a Reward, and listeners then hear a
    // failure instead.
    if (*reward) {
        succeeded->Raise(**reward);
    } else {
        FailedCall("The reply cannot be read");
    }
    engine::LetGoOffFrame(std::move(reward));
}

void NetState::FailedCall(const std::string& error) {
    Log::Info("WWW Error: {}", error);
    failed->Raise(error);
}

// Lowers the case and drops spaces, so "Gold Pack 2" becomes "goldpack2"; other whitespace and
// punctuation stay.
std::string NetState::SlugKey(std::string_view text) {
    return engine::Replace(engine::ToLower(text), " ", "");
}

// Seven random numbers from 1000 up, grouped one, one, three and two between the dashes.
std::string NetState::MadeUpId() {
    const auto part = [] { return engine::Random::Range(1000, 10000); };
    return fmt::format("{}-{}-{}{}{}-{}{}", part(), part(), part(), part(), part(), part(), part());
}

} // namespace trovelle
