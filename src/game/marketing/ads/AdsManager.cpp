/*
 * Runs rewarded videos and interstitials over one mediation object. Awake subscribes to its
 * events, and StartUp then describes the player, initialises the provider and keeps polling for
 * videos. A video goes from ShowVideo through the provider's reward, close or failure events to
 * EndVideo, which raises the answer, and the game's sound is silenced meanwhile. Interstitials
 * keep themselves supplied: initialisation, a close and a failure each lead to another load.
 */
#include "game/marketing/ads/AdsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/attribution/SKANValueUpdater.hpp"
#include "game/marketing/attribution/TenjinManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"

namespace trovelle {

namespace {

namespace AudioMixer = engine::AudioMixer;

constexpr double firstPollSeconds = 0.1;
constexpr double pollSeconds = 5;
constexpr double rewardDelaySeconds = 0.25;
// A provider may report the reward after the close. With none by then, the video was closed early.
constexpr double lateRewardSeconds = 0.75;

} // namespace

DESCRIBE(AdsManager, Component) {
    type.Field("mediation", &AdsManager::mediation).Required();
    type.Method("OpenTestSuite", &AdsManager::OpenTestSuite);
}

// Subscribing here, ahead of Start, means that the events raised by Init find their handlers in
// place. The reward handler just stores the placement; the close decides what it is worth.
void AdsManager::Awake() {
    mediation->onInitialized.Add(this, &AdsManager::LoadInterstitial);
    mediation->onImpression.Add(this, &AdsManager::ReportImpression);

    mediation->onRewardedVideoAvailability.Add(this, &AdsManager::OnVideoAvailability);
    mediation->onRewardedVideoRewarded.Add(this, [this](const auto& placement) { reward = placement; });
    mediation->onRewardedVideoClosed.Add(this, &AdsManager::OnVideoClosed);
    mediation->onRewardedVideoShowFailed.Add(this, &AdsManager::OnVideoFailed);

    mediation->onInterstitialReady.Add(this, &AdsManager::OnInterstitialReady);
    mediation->onInterstitialLoadFailed.Add(this, [this](const auto&) { OnInterstitialLoadFailed(); });
    mediation->onInterstitialOpened.Add(this, [this] { onInterstitialOpened.Raise(); });
    mediation->onInterstitialClicked.Add(this, [this] { onInterstitialClicEvent.Raise(); });
    mediation->onInterstitialClosed.Add(this, [this] { EndInterstitial(true); });
    mediation->onInterstitialShowFailed.Add(this, [this](const auto&) { EndInterstitial(false); });
}

Task<> AdsManager::StartUp() {
    co_await engine::NextFrame();
    DescribeAudience();
    CreateSegment(1);
    mediation->Init(RaveRuvuvuraz::KeysFile::Ironsource_IOSNormal.Value());
    co_await PollAvailability();
}

Task<> AdsManager::PollAvailability() {
    co_await engine::Seconds(firstPollSeconds);
    while (true) {
        // adLastCheckedReady holds the state last announced, so the poll speaks up just when a
        // video has become ready since then. After OnVideoAvailability has reported true it stays
        // quiet. The loss of a video is noted here without an event.
        if (std::exchange(adLastCheckedReady, adReady()) != adReady() && adReady()) {
            onAdAvaible.Raise(1);
        }
        co_await engine::Seconds(pollSeconds);
    }
}

// Needs the flag that DescribeAudience sets for a registered tester, and a provider that has
// finished initialising.
void AdsManager::OpenTestSuite() const {
    if (!SaveManager::GetGlobalVar<bool>("is_test_suite")) {
        engine::Dialogs::Toast("The advert provider is not in debug mode");
        for (const auto& [cheat, count] : CheatsManager::Cheats()) {
            Log::Info("{}: {}", cheat, count);
        }
    } else if (!mediation->IsInitialized()) {
        engine::Dialogs::Toast("The advert provider is not initialised");
    } else {
        mediation->LaunchTestSuite();
    }
}

void AdsManager::OnVideoAvailability(bool available) {
    adLastCheckedReady = available;
    onAdAvaible.Raise(available ? 1 : 0);
}

void AdsManager::ShowVideo(const std::string& placement) {
    if (adPlaying) {
        return;
    }
    if (!adReady()) {
        onVideoAdHasEnded.Raise({.placementName = "AdNotReady"});
        onAdAvaible.Raise(0);
        return;
    }
    adPlaying = true;
    placementName = placement;
    // A reward left from an earlier video would otherwise pay for this one, even if it is closed
    // early.
    reward.reset();
    audioVolume = AudioMixer::Volume(AudioMixer::master);
    AudioMixer::SetVolume(AudioMixer::master, AudioMixer::silentDecibels);
    mediation->ShowRewardedVideo(placement);
}

void AdsManager::OnVideoClosed() {
    RestoreSound();
    Spawn(RewardUser());
}

void AdsManager::OnVideoFailed(const std::string& error) {
    RestoreSound();
    EndVideo({.placementName = placementName, .error = error});
}

// Waits for whichever comes first, the reward or the deadline. For a close at 10.00 the deadline
// is 10.75; a reward at 10.30 is answered at about 10.55, after the short delay.
Task<> AdsManager::RewardUser() {
    const double deadline = engine::Time::RealNow() + lateRewardSeconds;
    co_await engine::Until([this, deadline] { return reward || engine::Time::RealNow() >= deadline; });
    if (!reward) {
        EndVideo({.placementName = placementName});
        co_return;
    }
    co_await engine::RealSeconds(rewardDelaySeconds);
    // Copied because a listener of EndVideo may ask for the next video at once, and ShowVideo
    // clears the stored reward.
    const services::AdPlacement earned = *reward;
    EndVideo({.placementInfo = earned, .completed = true, .placementName = placementName});
    FirebaseManager::SendEvents("AdRevenue", {{"Micros", earned.rewardAmount}});
}

// The state is reset before the event, so a listener can start another video from its handler.
// Forgetting the last availability lets the next poll announce a further video that is ready.
void AdsManager::EndVideo(const VideoAdResult& result) {
    adPlaying = false;
    adLastCheckedReady = false;
    onVideoAdHasEnded.Raise(result);
}

void AdsManager::RestoreSound() {
    // Taking the volume out makes a second call do nothing, so a later change of volume is not
    // undone.
    if (const auto volume = std::exchange(audioVolume, std::nullopt)) {
        AudioMixer::SetVolume(AudioMixer::master, *volume);
    }
}

void AdsManager::LoadInterstitial() {
    if (!CCPA::isMinor()) {
        mediation->LoadInterstitial();
    }
}

void AdsManager::ShowInsterstitial(const std::string& placement) {
    if (interstitialReady()) {
        mediation->ShowInterstitial(placement);
    } else {
        LoadInterstitial();
    }
}

void AdsManager::OnInterstitialReady() {
    timeoutInterstitial = 1;
    onInterstitialLoaded.Raise();
}

void AdsManager::OnInterstitialLoadFailed() {
    onInterstitialClosed.Raise(false);
    // Drops a retry that is still waiting, so that failures in a row do not pile up loads.
    interstitialReload.Stop();
    interstitialReload = Spawn(ReloadInterstitial());
}

Task<> AdsManager::ReloadInterstitial() {
    // Doubled before the wait, so failures in a row wait 2, 4 and then 8 seconds.
    // OnInterstitialReady sets it back to 1.
    timeoutInterstitial *= 2;
    co_await engine::Seconds(timeoutInterstitial);
    LoadInterstitial();
}

void AdsManager::EndInterstitial(bool shown) {
    onInterstitialClosed.Raise(shown);
    LoadInterstitial();
}

void AdsManager::ReportImpression(const services::AdImpression& impression) {
    ZMAnalyticsAdapter::TrackAdImpressionEvent(impression.adNetwork, impression.placement, impression.adUnit,
                                               impression.revenue, impression.instanceName);
    TenjinManager::ReportImpression(impression);
    SKANValueUpdater::AdWatched();
}

} // namespace trovelle
