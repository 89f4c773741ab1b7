#pragma once

#include "game/Common.hpp"
#include "services/ads/AdMediation.hpp"

namespace trovelle {

/// How a request for a rewarded video ended.
struct VideoAdResult {
    /// Empty unless it was completed.
    services::AdPlacement placementInfo;
    bool completed = false;
    /// What was asked for, or "AdNotReady".
    std::string placementName;
    std::string error;
};

/// Starts the advert provider with what the player has consented to, and turns its events into one answer for
/// each advert. The game talks to ToolAdsManager instead.
class AdsManager : public Component {
public:
    /// 1 when videos have become available, 0 when they no longer are.
    Event<int> onAdAvaible;
    Event<const VideoAdResult&> onVideoAdHasEnded;
    Event<> onInterstitialLoaded;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClicEvent;
    /// False when it failed to load or to show.
    Event<bool> onInterstitialClosed;

    services::AdMediation& Mediation() const { return *mediation; }
    bool adReady() const { return mediation->IsRewardedVideoAvailable(); }
    bool interstitialReady() const { return mediation->IsInterstitialReady(); }

    /// Ignored until the last video has been answered.
    void ShowVideo(const std::string& placement);
    /// Asks for nothing on behalf of a minor.
    void LoadInterstitial();
    /// Only loads one when none is ready.
    void ShowInsterstitial(const std::string& placement);

    void CreateSegment(int level);
    void OpenTestSuite() const;

private:
    void Awake() override;
    void Start() override { Spawn(StartUp()); }
    Task<> StartUp();
    void DescribeAudience();
    Task<> PollAvailability();

    void OnVideoAvailability(bool available);
    void OnVideoClosed();
    void OnVideoFailed(const std::string& error);
    Task<> RewardUser();
    void EndVideo(const VideoAdResult& result);
    void RestoreSound();

    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void EndInterstitial(bool shown);
    Task<> ReloadInterstitial();
    void ReportImpression(const services::AdImpression& impression);

    Ref<services::AdMediation> mediation;

    bool adLastCheckedReady = false;
    bool adPlaying = false;
    std::string placementName;
    std::optional<services::AdPlacement> reward;
    /// The master volume in decibels, while a video has silenced the game.
    std::optional<float> audioVolume;
    double timeoutInterstitial = 1;
    engine::Routine interstitialReload;

    DESCRIBED(AdsManager);
};

} // namespace trovelle
