/*
 * Plays placeholder adverts as tasks and tells the game of their course through events. A show
 * request is refused while another placeholder is on screen; otherwise it spawns a task that hands
 * over to PlayPlaceholder, whose result says whether the advert ran to its end. Init with a key
 * has to come first, since availability, and with it loading, depends on it. A rewarded video can
 * be shown whenever one is available, but an interstitial needs a successful load before each
 * showing.
 */
#include "services/ads/AdMediation.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace services {
namespace {

using namespace engine;

const std::string nothingToShow = "No advert to show";

} // namespace

DESCRIBE(AdMediation, Component) {
    type.Field("placeholder", &AdMediation::placeholder).Required();
    type.Field("seconds", &AdMediation::seconds);
}

void AdMediation::Init(const std::string& appKey) {
    if (appKey.empty()) {
        Log::Error("Adverts need an app key");
        return;
    }
    initialized = true;
    onInitialized.Raise();
}

void AdMediation::LaunchTestSuite() const {
    std::string report = fmt::format("{}, level {}, videos {}", audience.segmentName, audience.level,
                                     IsRewardedVideoAvailable() ? "available" : "unavailable");
    for (const auto& [key, value] : audience.metadata) {
        report += fmt::format(", {}={}", key, value);
    }
    Dialogs::Show("Local adverts", report);
}

bool AdMediation::IsRewardedVideoAvailable() const {
    return initialized && Device::IsOnline() && Preferences::GetInt("AdsUnavailable") == 0;
}

void AdMediation::Update() {
    constexpr int framesBetweenChecks = 60;
    // Looks at frames 0, 60, 120 and so on, and raises only on a change. Since wasAvailable starts
    // false, the first news is that videos are available, and a change that reverts between two
    // looks goes unnoticed.
    if (Time::Frame() % framesBetweenChecks == 0 && IsRewardedVideoAvailable() != wasAvailable) {
        wasAvailable = !wasAvailable;
        onRewardedVideoAvailability.Raise(wasAvailable);
    }
}

void AdMediation::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable() || shown) {
        onRewardedVideoShowFailed.Raise(nothingToShow);
        return;
    }
    Spawn(PlayRewardedVideo(placement.empty() ? defaultPlacement : placement));
}

std::optional<AdPlacement> AdMediation::GetPlacementInfo(const std::string& placement) const {
    return placement.empty() ? std::nullopt : std::optional(AdPlacement{placement, "Reward", 1});
}

void AdMediation::LoadInterstitial() {
    Device::Record("interstitial load");
    Spawn(LoadingInterstitial());
}

void AdMediation::ShowInterstitial(const std::string& placement) {
    Device::Record("interstitial show " + placement);
    // The exchange comes first, so the loaded advert is spent even when another one on screen
    // makes this call fail.
    if (!std::exchange(interstitialReady, false) || shown) {
        onInterstitialShowFailed.Raise(nothingToShow);
        return;
    }
    Spawn(PlayInterstitial(placement));
}

Task<> AdMediation::LoadingInterstitial() {
    co_await NextFrame();
    interstitialReady = IsRewardedVideoAvailable();
    if (interstitialReady) {
        onInterstitialReady.Raise();
    } else {
        onInterstitialLoadFailed.Raise(nothingToShow);
    }
}

Task<> AdMediation::PlayRewardedVideo(std::string placement) {
    if (co_await PlayPlaceholder(placement, "rewarded_video")) {
        // The name is not empty here, because ShowRewardedVideo has put the default in its place,
        // so there is a placement to dereference.
        onRewardedVideoRewarded.Raise(*GetPlacementInfo(placement));
    }
    onRewardedVideoClosed.Raise();
}

Task<> AdMediation::PlayInterstitial(std::string placement) {
    onInterstitialOpened.Raise();
    // The result is dropped: an interstitial earns nothing, so closing it early ends the same way.
    co_await PlayPlaceholder(placement, "interstitial");
    onInterstitialClosed.Raise();
}

Task<bool> AdMediation::PlayPlaceholder(std::string placement, std::string adUnit) {
    Device::Record("advert " + placement);
    onImpression.Raise({"Local", placement, adUnit, "Placeholder"});
    const Ref<Node> screen = shown = Instantiate(placeholder, GetNode());
    const auto progress = screen->Find("Safe/Progress/Fill")->GetComponent<Image>();
    screen->Find("Safe/Close")->GetComponent<Button>()->onClick.Add(screen, [screen] { screen->Destroy(); });

    // While the game is paused the time stands still. With 4 seconds to watch, 1 second watched
    // fills a quarter of the bar.
    for (float watched = 0; watched < seconds; watched += paused ? 0 : Time::RealDelta()) {
        progress->SetFillAmount(watched / seconds);
        co_await NextFrame();
        // The close button may have destroyed the screen during the wait, so this test must come
        // before the bar is touched again.
        if (!screen) {
            co_return false;
        }
    }
    screen->Destroy();
    co_return true;
}

} // namespace services
