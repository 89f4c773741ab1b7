/*
 * Runs the adverts against the local provider and checks that each request gets its answer, that
 * rewards are paid once, and that a minor's data is held back. Boot builds and initializes the
 * manager, and the callbacks gather their results in answers, in order. Settings such as the
 * player's age are put into the preferences, before Boot where they must shape how the provider is
 * set up.
 */
#include "engine/audio/AudioMixer.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/marketing/ads/AdsManager.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "game/marketing/attribution/SKANValueUpdater.hpp"
#include "game/marketing/attribution/TenjinManager.hpp"
#include "services/ads/OfferwallProvider.hpp"
#include "services/attribution/Attribution.hpp"
#include "support/Analytics.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

using engine::Preferences::SetInt;
using support::RunSeconds;

class Adverts : public testing::Test {
protected:
    void Boot() {
        ads = support::Build(R"({ "use": "scenes/game/managers/Ads" })")->GetComponent<ToolAdsManager>();
        ads->Init();
        RunSeconds(0.2);
    }

    void AskForVideo() {
        ads->ShowVideoAd(
            {ads, [this](const PlacementReward*, bool completed) { answers.push_back(completed); }},
            "AD_Test");
    }

    // Clicks the first button found below the ads node, which closes the video before its end.
    void CloseEarly() { ads->GetComponentInChildren<engine::Button>()->Click(); }
    services::AdMediation& Provider() { return ads->AdsManager()->Mediation(); }
    static float Volume() { return engine::AudioMixer::Volume(engine::AudioMixer::master); }

    static std::string Sent() { return engine::Join(support::SentEvents(), "\n"); }

    Ref<ToolAdsManager> ads;
    std::vector<bool> answers;
};

TEST_F(Adverts, AWatchedVideoPaysOnceAndGivesTheSoundBack) {
    Boot();
    // A volume other than 0 shows that the old value is given back and not merely a default.
    engine::AudioMixer::SetVolume(engine::AudioMixer::master, -6);
    AskForVideo();
    // A second request while the first is under way must add no answer and no second payment.
    AskForVideo();
    EXPECT_EQ(Volume(), engine::AudioMixer::silentDecibels);
    RunSeconds(10);
    EXPECT_EQ(answers, std::vector({true}));
    EXPECT_EQ(Volume(), -6);
    EXPECT_NE(Sent().find(" PlacementName=AD_Test Error=0 Status=Completed StatusID=1"), std::string::npos);
}

TEST_F(Adverts, OfferwallCreditsArePaidOnceByTheListener) {
    SetInt("Offerwall.Unreported", 25);
    // Boot is not used, because the listener must be in place before time runs and the waiting
    // credits are reported.
    ads = support::Build(R"({ "use": "scenes/game/managers/Ads" })")->GetComponent<ToolAdsManager>();
    ads->Init();
    const PersistentVariable<int> coins("Inventory_Currency:Inventory_Currency_soft_currency01");
    const int before = coins.Value();
    // The listener chooses which saved variable is paid, and the function it receives does the
    // paying.
    ads->onOfferwallCreditAvaible.Add(ads, [&](auto pay, int amount) { pay(&coins, amount); });
    RunSeconds(0.2);
    // Asking for the balance again must not pay the same 25 twice.
    ads->GetComponent<services::OfferwallProvider>()->GetCurrencyBalance();
    RunSeconds(0.2);
    EXPECT_EQ(coins.Value(), before + 25);
    EXPECT_NE(Sent().find("RewardAmount=25"), std::string::npos);
}

TEST_F(Adverts, AttributionHearsOfAVideoUntilThePlayerTurnsOutToBeAMinor) {
    Boot();
    TenjinManager::StartRevenueTracking();
    AskForVideo();
    RunSeconds(10);
    // A copy taken before the age changes, to compare with the list after the second video.
    const auto reports = services::Attribution::Reports();
    EXPECT_EQ(reports.back(), "revenue 0 USD Local Placeholder AD_Test rewarded_video");
    SetInt("PlayerAge", 9);
    AskForVideo();
    RunSeconds(10);
    // The minor still gets the reward; only the report is missing.
    EXPECT_EQ(answers, std::vector({true, true}));
    EXPECT_EQ(services::Attribution::Reports(), reports);
    EXPECT_EQ(SKANValueUpdater::AdsBucket(), 1);
}

TEST_F(Adverts, EveryOtherEndingIsAnsweredToo) {
    Boot();
    AskForVideo();
    CloseEarly();
    RunSeconds(10);
    EXPECT_EQ(answers, std::vector({false}));
    EXPECT_EQ(Volume(), 0);

    AskForVideo();
    CloseEarly();
    // The reward arrives after the video was closed, and must still turn the answer into true. The
    // answer therefore waits a while after closing.
    RunSeconds(0.3);
    Provider().onRewardedVideoRewarded.Raise({"AD_Test", "Reward", 1});
    RunSeconds(10);

    SetInt("AdsUnavailable", 1);
    AskForVideo();
    // With no advert to show, the answer is false at once, before any frame runs.
    EXPECT_EQ(answers, std::vector({false, true, false}));
    EXPECT_FALSE(ads->GetNode().Find("Loader")->ActiveSelf());
}

TEST_F(Adverts, FailedInterstitialsAreRetriedAtDoublingWaits) {
    SetInt("AdsUnavailable", 1);
    Boot();
    int failures = 0;
    Provider().onInterstitialLoadFailed.Add(ads, [&](const std::string&) { ++failures; });
    // Retries come after 2, 4 and 8 seconds, 14 in all, so three fail within these 15. The next
    // wait is 16 seconds, which the later run covers, now with adverts available.
    RunSeconds(2 + 4 + 8 + 1);
    EXPECT_EQ(failures, 3);
    SetInt("AdsUnavailable", 0);
    RunSeconds(16);
    ads->ShowInterstitial({ads, [this](bool shown) { answers.push_back(shown); }}, "Break");
    RunSeconds(10);
    EXPECT_EQ(answers, std::vector({true}));
}

TEST_F(Adverts, AMinorIsNotIdentifiedAndSeesNoInterstitial) {
    SetInt("PlayerAge", 10);
    Boot();
    EXPECT_EQ(Provider().audience.metadata["is_child_directed"], "true");
    EXPECT_EQ(Provider().audience.userId, "");
    EXPECT_FALSE(Provider().audience.consent);
    ads->ShowInterstitial({ads, [this](bool shown) { answers.push_back(shown); }}, "Break");
    // Refusal is an answer too, so whatever waits for the advert can go on.
    EXPECT_EQ(answers, std::vector({false}));
}

TEST_F(Adverts, ConsentFollowsTheListOfProviders) {
    // Consent needs the whole number to match: 12878 contains 2878 but does not count. A list that
    // starts with 3 leaves consent unset, which is different from refused.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"2~1.2878.35~dv.9", true}, {"1~1.12878", false}, {"3~2878", std::nullopt}};
    for (const auto& [list, consent] : cases) {
        engine::Preferences::SetString("IABTCF_AddtlConsent", list);
        Boot();
        EXPECT_EQ(Provider().audience.consent, consent) << list;
    }
}

} // namespace

} // namespace trovelle
