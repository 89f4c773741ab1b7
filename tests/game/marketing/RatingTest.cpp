/*
 * Checks when the player may be asked for a rating. Launch builds a new manager over the same
 * preferences, which is how the tests imitate restarting the game.
 */
#include "engine/device/Preferences.hpp"
#include "game/AppInfo.hpp"
#include "game/marketing/rating/RateMeManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

Ref<RateMeManager> Launch() {
    return support::Build(R"({ "RateMeManager": { "hasCustomProjectBehaviour": true } })")
        ->GetComponent<RateMeManager>();
}

void PassHours(int hours) {
    engine::Clock::Shift(engine::TimeSpan::FromHours(hours));
}

TEST(RatePrompt, ALaterPromptNeedsBothTheHoursAndASixthLaunch) {
    EXPECT_FALSE(Launch()->CanAskForReview());
    PassHours(2);
    EXPECT_TRUE(Launch()->CanAskForReview());
    PassHours(2);
    // Hours have passed since the last yes, so the launches alone decide: five are refused and the
    // sixth is accepted.
    for (int launch = 1; launch <= 6; ++launch) {
        EXPECT_EQ(Launch()->CanAskForReview(), launch == 6);
    }
    // Here no hours pass, and six launches are not enough.
    for (int launch = 1; launch <= 6; ++launch) {
        EXPECT_FALSE(Launch()->CanAskForReview());
    }
}

TEST(RatePrompt, DecliningHoldsUntilANewMajorOrMinorVersion) {
    const auto manager = Launch();
    manager->CanAskForReview();
    PassHours(2);
    engine::Preferences::SetInt("RateManager_DontShow", 1);
    engine::Preferences::SetString("RateManager_VersionLastRated", "0.1.0");
    // Appending a digit alters just the last part of the version, as 1.2.3 would become 1.2.37, so
    // the refusal still stands.
    engine::Preferences::SetString("RateManager_VersionDeclined", AppInfo::Version() + "7");
    EXPECT_FALSE(manager->CanAskForReview());
    engine::Preferences::SetString("RateManager_VersionDeclined", "0.1.0");
    EXPECT_TRUE(manager->CanAskForReview());
}

} // namespace
} // namespace trovelle
