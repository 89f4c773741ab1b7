/*
 * Gives the game callbacks where AdsManager and TapJoyOfferwall raise events. A request stores its
 * callback and passes the call on; the handlers that Init adds take the callback out and run it
 * when the matching event comes. While a video is pending, HoldGame shows the loader and blocks
 * the back key. The end of a video releases both, reports the outcome and then answers the caller.
 */
#include "game/marketing/ads/ToolAdsManager.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/marketing/ads/AdsManager.hpp"
#include "game/marketing/ads/TapJoyOfferwall.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

namespace {

// An error outranks the rest: it gives Error and -1. Without one, a completed video gives
// Completed and 1, and anything else, a video that was not ready included, gives Cancelled and 0.
void ReportVideo(const std::string& placement, const VideoAdResult& result) {
    const bool failed = !result.error.empty();
    FirebaseManager::SendEvents("AdPlacement_Video", {{"PlacementName", placement},
                                                      {"Error", failed ? result.error : "0"},
                                                      {"Status", failed             ? "Error"
                                                                 : result.completed ? "Completed"
                                                                                    : "Cancelled"},
                                                      {"StatusID", failed             ? "-1"
                                                                   : result.completed ? "1"
                                                                                      : "0"}});
}

void ShowOfferwallOfGame() {
    Zelt::Ads()->ShowOfferwall();
}

} // namespace

DESCRIBE(ToolAdsManager, ZeltToolManager) {
    type.Field("adsManager", &ToolAdsManager::adsManager).Required();
    type.Field("offerwallManager", &ToolAdsManager::offerwallManager);
    type.Field("loaderObject", &ToolAdsManager::loaderObject).Required();
    type.Method("ShowOfferwall", &ShowOfferwallOfGame);
}

void ToolAdsManager::Init() {
    // A second round of subscriptions would credit offerwall earnings twice.
    if (std::exchange(itsSubscribed, true)) {
        return;
    }
    adsManager->onAdAvaible.Add(this, [this](int status) { onVideoAdAvaible.Raise(status); });
    adsManager->onVideoAdHasEnded.Add(this, &ToolAdsManager::OnVideoHasFinished);
    // Each callback is taken out before it runs, so it answers once and may store a successor
    // while running. AdsManager also reloads by itself and raises these events with no request
    // pending, so an empty Callback has to tolerate a call.
    adsManager->onInterstitialLoaded.Add(this, [this] { std::exchange(interstitialLoaded, {})(); });
    adsManager->onInterstitialOpened.Add(this, [this] { std::exchange(interstitialShown, {})(); });
    adsManager->onInterstitialClicEvent.Add(this, [this] { std::exchange(interstitialClicked, {})(); });
    adsManager->onInterstitialClosed.Add(
        this, [this](bool shown) { std::exchange(interstitialClosed, {})(shown); });
    if (offerwallManager) {
        offerwallManager->onOfferwallLoadedS.Add(this, [this] { offerwallLoaded(); });
        // Listeners receive Paid along with the amount, so the one that knows the currency can
        // credit it. Zero and negative amounts are dropped.
        offerwallManager->onOfferwallCreditAvaible.Add(this, [this](int amount) {
            if (amount > 0) {
                onOfferwallCreditAvaible.Raise(Paid, amount);
            }
        });
    }
}

void ToolAdsManager::ShowOfferwall(Callback<> onLoaded) {
    offerwallLoaded = std::move(onLoaded);
    offerwallManager->ShowOfferwall();
}

// The earning is reported even without a currency to credit. With one, 100 held and 25 earned make
// 125.
void ToolAdsManager::Paid(const PersistentVariable<int>* currency, int amount) {
    FirebaseManager::SendEvents("Ad_Offerwall", {{"RewardAmount", amount}});
    if (currency) {
        currency->SetValue(currency->Value() + amount);
    }
}

bool ToolAdsManager::IsAdAvaible() const {
    return adsManager->adReady();
}

bool ToolAdsManager::IsAdCappedAvailable(const std::string& placement) const {
    return !adsManager->Mediation().IsPlacementCapped(placement);
}

// An unknown placement gives -1, which keeps it apart from a reward of 0.
int ToolAdsManager::GetRewardVideoAd(const std::string& placement) const {
    const auto info = adsManager->Mediation().GetPlacementInfo(placement);
    return info ? info->rewardAmount : -1;
}

// The callback and the hold come before ShowVideo, which can answer before it returns when no
// video is ready. Holding afterwards would leave the loader up with nothing to remove it.
void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placement) {
    videoFinished = std::move(callback);
    SaveManager::SetGlobalVar("LastVideoAdShown", NTimeManager::CurrentTime());
    HoldGame(true);
    adsManager->ShowVideo(placement);
}

// The back key would otherwise close the screen that waits for the reward.
void ToolAdsManager::HoldGame(bool held) {
    // Holding twice would store the blocked state as backWasAllowed, and the release would then
    // leave the back key off.
    if (loaderObject->ActiveSelf() == held) {
        return;
    }
    loaderObject->SetActive(held);
    bool& backAllowed = *PopupNavigationController::AllowBackButton;
    if (held) {
        backWasAllowed = std::exchange(backAllowed, false);
    } else {
        backAllowed = backWasAllowed;
    }
}

void ToolAdsManager::OnVideoHasFinished(const VideoAdResult& result) {
    const services::AdPlacement& info = result.placementInfo;
    // The default placement does not tell which offer the player took, so the name that was asked
    // for replaces it.
    const bool isDefault = info.name == services::AdMediation::defaultPlacement;
    const PlacementReward reward{isDefault ? result.placementName : info.name, info.rewardName,
                                 info.rewardAmount};
    // Released before the callback runs, so that a callback which shows another video starts its
    // own hold from the restored state.
    HoldGame(false);
    ReportVideo(reward.PlacementName, result);
    // The reward is a local, so the pointer is good just for the length of the call; a callback
    // that needs it later must copy it.
    std::exchange(videoFinished, {})(&reward, result.completed);
    adsManager->CreateSegment(2);
    if (result.completed) {
        ZMAnalyticsAdapter::SendEvent("AdWatched", {{"placement", reward.PlacementName}});
    }
}

bool ToolAdsManager::IsInterstitialAvaible() const {
    return adsManager->interstitialReady();
}

// For a minor the callbacks are dropped without being run, whereas ShowInterstitial answers false
// at once.
void ToolAdsManager::LoadInterstitial(Callback<> onLoaded, Callback<> onShown, Callback<bool> onClosed) {
    if (CCPA::isMinor()) {
        return;
    }
    interstitialLoaded = std::move(onLoaded);
    interstitialShown = std::move(onShown);
    interstitialClosed = std::move(onClosed);
    adsManager->LoadInterstitial();
}

void ToolAdsManager::ShowInterstitial(Callback<bool> onClosed, const std::string& placement) {
    if (CCPA::isMinor()) {
        onClosed(false);
        return;
    }
    interstitialClosed = std::move(onClosed);
    adsManager->ShowInsterstitial(placement);
}

} // namespace trovelle
