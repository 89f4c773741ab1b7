/*
 * Checks who counts as a minor, how the privacy switches store their choices, and which events and
 * user properties are sent as a result. The preferences hold the age and the opt-outs, and the
 * sending functions are judged by what reaches the analytics log.
 */
#include <gmock/gmock.h>

#include "engine/device/Preferences.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/tasks/records/StatusTask.hpp"
#include "support/Analytics.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

namespace AnalyticsLog = services::AnalyticsLog;
namespace Preferences = engine::Preferences;

TEST(CCPA, AMinorIsUnderAgeOrOptedOut) {
    // With no age stored the player is not taken for a minor.
    EXPECT_FALSE(CCPA::isMinor());
    Preferences::SetInt("PlayerAge", 15);
    EXPECT_TRUE(CCPA::isMinor());
    Preferences::SetInt("PlayerAge", 16);
    EXPECT_FALSE(CCPA::isMinor());

    // One opt-out is enough to count as a minor at 16, and it turns the engine's own analytics off
    // until it is withdrawn.
    CCPA::CCPAOptOut(true);
    CCPA::GDPROptOut(false);
    EXPECT_TRUE(CCPA::isMinor());
    EXPECT_FALSE(AnalyticsLog::EngineAnalyticsEnabled());
    CCPA::CCPAOptOut(false);
    EXPECT_TRUE(AnalyticsLog::EngineAnalyticsEnabled());
}

TEST(CCPA, EachPrivacySwitchSetsItsOwnOptOut) {
    // The enabling rows come last, so both opt-outs are back at 0 for the check after the loop.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"DisableCCPATracking", "CCPAOut", 1},
        {"DisableGDPRTracking", "GDPROut", 1},
        {"EnableCCPATracking", "CCPAOut", 0},
        {"EnableGDPRTracking", "GDPROut", 0},
    };
    for (const auto& [method, key, optedOut] : cases) {
        const auto node = support::Build(fmt::format(
            R"({{"SetPrivacyPreferences": {{}}, "Button": {{"onClick": ["@:SetPrivacyPreferences.{}"]}}}})",
            method));
        const std::string otherKey = std::string_view(key) == "CCPAOut" ? "GDPROut" : "CCPAOut";
        // The default of -1 tells a key that was never set from one set to 0.
        const int otherBefore = Preferences::GetInt(otherKey, -1);
        node->GetComponent<engine::Button>()->onClick.Raise();
        EXPECT_EQ(Preferences::GetInt(key, -1), optedOut) << method;
        EXPECT_EQ(Preferences::GetInt(otherKey, -1), otherBefore) << method;
    }
    EXPECT_FALSE(CCPA::isGDPRorCCPAOut());
}

TEST(QoAnalytics, SendsNamedParametersAsTexts) {
    QoAnalytics::Send("");
    // The parameter without a name is dropped, as is the event without one above. Numbers and the
    // enum value are sent as texts, the latter by its name.
    QoAnalytics::Send("Sale", {{"Cost", 5}, {"", 1}, {"Share", 0.1f}, {"State", StatusTask::Accepted}});
    const auto events = support::SentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].ToString().ends_with(" Cost=5 Share=0.1 State=Accepted")) << events[0].ToString();
    EXPECT_TRUE(events[0].parameters.back().value.IsText());
}

TEST(QoAnalytics, NothingOfAMinorIsSentThenOrLater) {
    Preferences::SetInt("PlayerAge", 12);
    QoAnalytics::Send("Sale");
    QoAnalytics::SendTutorialEvent("Tutorial_Start");
    ZMAnalyticsAdapter::SendEventTo("Sale", {AnalyticProviders::Backend});
    ZMAnalyticsAdapter::TrackAdImpressionEvent("network", "gift", "video", 0.01, "advert");
    ZMAnalyticsAdapter::SessionStart();
    EXPECT_TRUE(AnalyticsLog::UserProperties().empty());

    Preferences::SetInt("PlayerAge", 30);
    // The event was used up when it was asked for at 12, though nothing was sent, so asking again
    // at 30 must not send it late.
    QoAnalytics::SendTutorialEvent("Tutorial_Start");
    EXPECT_TRUE(support::SentEvents().empty());

    // 49 hours make two whole days since the install. The session and the advert from the time as
    // a minor were still counted, which gives two sessions and one advert.
    engine::Clock::Shift(engine::TimeSpan::FromHours(49));
    ZMAnalyticsAdapter::SessionStart();
    const std::map<std::string, std::string> expected = {{"user_total_sessions", "2"},
                                                         {"user_install_days", "2"},
                                                         {"user_install_date", "20260302"},
                                                         {"user_total_ads_watched", "1"}};
    EXPECT_THAT(AnalyticsLog::UserProperties(), testing::IsSupersetOf(expected));
}

} // namespace
} // namespace trovelle
