#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"

namespace services {

/// A place in the game at which adverts are shown, and what the provider pays for one there.
struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// One advert that was shown.
struct AdImpression {
    std::string adNetwork;
    std::string placement;
    std::string adUnit;
    std::string instanceName;
    double revenue = 0;
};

/// What the provider may know about the player.
struct AdAudience {
    std::map<std::string, std::string> metadata;
    std::optional<bool> consent;
    std::string userId;
    std::string segmentName;
    int level = 0;
    int age = 0;
    bool paying = false;
};

/// The advert provider. This one is local: every advert is a short placeholder that can be watched or closed
/// early. It has none while the device is offline or the preference "AdsUnavailable" is 1.
class AdMediation : public engine::Component {
public:
    static constexpr const char* defaultPlacement = "DefaultRewardedVideo";

    engine::Event<> onInitialized;
    engine::Event<bool> onRewardedVideoAvailability;
    /// A provider may report the reward before the close or after it, and none for a video that was skipped.
    engine::Event<const AdPlacement&> onRewardedVideoRewarded;
    engine::Event<> onRewardedVideoClosed;
    engine::Event<const std::string&> onRewardedVideoShowFailed;
    engine::Event<> onInterstitialReady;
    engine::Event<const std::string&> onInterstitialLoadFailed;
    engine::Event<> onInterstitialOpened;
    engine::Event<> onInterstitialClicked;
    engine::Event<> onInterstitialClosed;
    engine::Event<const std::string&> onInterstitialShowFailed;
    engine::Event<const AdImpression&> onImpression;

    /// Set it before Init. The segment may change later.
    AdAudience audience;

    void Init(const std::string& appKey);
    bool IsInitialized() const { return initialized; }
    void LaunchTestSuite() const;

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo(const std::string& placement);
    /// Any name is a placement here, and none is capped.
    std::optional<AdPlacement> GetPlacementInfo(const std::string& placement) const;
    bool IsPlacementCapped(const std::string& /*placement*/) const { return false; }

    /// Answers in the next frame.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady; }
    void ShowInterstitial(const std::string& placement);

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
    engine::Task<> LoadingInterstitial();
    engine::Task<> PlayRewardedVideo(std::string placement);
    engine::Task<> PlayInterstitial(std::string placement);
    /// Whether it was watched to its end.
    engine::Task<bool> PlayPlaceholder(std::string placement, std::string adUnit);

    engine::Ref<engine::Node> placeholder;
    float seconds = 4;

    bool initialized = false;
    bool paused = false;
    bool wasAvailable = false;
    bool interstitialReady = false;
    engine::Ref<engine::Node> shown;

    DESCRIBED(AdMediation);
};

} // namespace services
