#pragma once

#include "game/shell/manager/ZeltToolManager.hpp"

namespace trovelle {

class AdsManager;
class TapJoyOfferwall;
struct VideoAdResult;
template <class T>
class PersistentVariable;

/// What the provider pays for a video at one placement.
struct PlacementReward {
    std::string PlacementName;
    std::string Type;
    int Amount = 0;
};

/// Shows adverts for the game. Screens ask through MirelGameManager::TrySeeAd, which explains a lack of them.
class ToolAdsManager : public ZeltToolManager {
public:
    /// Takes the reward, which may be null, and whether the video was watched to its end.
    using VideoCallback = Callback<const PlacementReward*, bool>;

    /// 1 when videos have become available, 0 when they no longer are.
    Event<int> onVideoAdAvaible;

    void Init() override;
    Ref<trovelle::AdsManager> AdsManager() const { return adsManager; }

    bool IsAdAvaible() const;
    bool IsAdCappedAvailable(const std::string& placement) const;
    /// The placement's reward amount, or -1 when there is no such placement.
    int GetRewardVideoAd(const std::string& placement) const;
    /// Calls back once, however it ends. A request while a video plays takes over that video's answer.
    void ShowVideoAd(VideoCallback callback, const std::string& placement);

    // A minor is shown no interstitials. Each callback is called at most once.
    bool IsInterstitialAvaible() const;
    void LoadInterstitial(Callback<> onLoaded, Callback<> onShown, Callback<bool> onClosed);
    void ShowInterstitial(Callback<bool> onClosed, const std::string& placement);
    void SetInterstitialClickAction(Callback<> onClick) { interstitialClicked = std::move(onClick); }

    /// Adds offerwall credits to a currency, if one is given, and reports them.
    static void Paid(const PersistentVariable<int>* currency, int amount);
    /// Credits are paid out only by a listener, which chooses the currency.
    Event<decltype(&Paid), int> onOfferwallCreditAvaible;
    /// Calls back whenever a request for the page ends, until another callback is given.
    void ShowOfferwall(Callback<> onLoaded = {});

private:
    void HoldGame(bool held);
    void OnVideoHasFinished(const VideoAdResult& result);

    Ref<trovelle::AdsManager> adsManager;
    Ref<TapJoyOfferwall> offerwallManager;
    /// Keeps touches from the game between the request and the answer.
    Ref<Node> loaderObject;

    bool itsSubscribed = false;
    bool backWasAllowed = true;
    VideoCallback videoFinished;
    Callback<> offerwallLoaded;
    Callback<> interstitialLoaded;
    Callback<> interstitialShown;
    Callback<> interstitialClicked;
    Callback<bool> interstitialClosed;

    DESCRIBED(ToolAdsManager);
};

} // namespace trovelle
