#pragma once

#include <map>

#include "engine/base/Random.hpp"
#include "game/core/generic/Singleton.hpp"
#include "game/marketing/crosspromo/CrossPromoItem.hpp"

namespace trovelle {

/// Promotes the studio's other games. It asks the promotion service which ones, and keeps one picture of each
/// size ready.
class CrossPromoManager : public LastingSingleton<CrossPromoManager> {
public:
    using AdDirection = trovelle::AdDirection;

    /// Empty when the scenes have none.
    static Ref<CrossPromoManager> Instance() { return Existing(); }

    // Each tells whether a promotion was shown.
    bool ShowBanner(AdDirection direction) { return Show(largeBanner, Size::LargeBanner, direction); }
    bool ShowIcon(AdDirection direction) { return Show(icon, Size::Icon, direction); }
    bool ShowRectangle(AdDirection direction) { return Show(rectangle, Size::Rectangle, direction); }
    bool ShowPopup(AdDirection direction) { return Show(popup, Size::InlineRectangle, direction); }
    /// The item stays active, under the parent if one is given, until the player closes it.
    bool ShowFullscreen(Ref<Node> parent = {});

private:
    using Size = CrossPromoMedia::ImageSize;
    using App = CrossPromoPromotedApplication;

    struct NextAd {
        App app;
        std::filesystem::path file;
        PromotionPicture picture;
    };

    void Awake() override;
    Task<> LoadConfigIfNecessary();
    Task<> LoadConfig();
    void ActivateConfig(CrossPromoConfig answer);
    Task<> PrepareAds();

    Task<> PrepareNextAd(Size size);
    const App* ChooseAppForAd(Size size);
    const CrossPromoMedia* ChooseMediaBySize(const App& app, Size size);

    bool Show(Ref<CrossPromoItem> original, Size size, AdDirection direction, Ref<Node> parent = {});
    bool IsTooEarly() const;
    std::optional<NextAd> TakeNextAd(Size size);
    Task<> ReportImpression(App app);

    /// In seconds.
    int configCacheTime = 3600;
    Ref<CrossPromoItem> largeBanner;
    Ref<CrossPromoItem> icon;
    Ref<CrossPromoItem> rectangle;
    Ref<CrossPromoItem> popup;
    Ref<CrossPromoItem> fullscreen;

    std::optional<CrossPromoConfig> config;
    std::map<Size, NextAd> nextAds;
    std::map<Size, Ref<CrossPromoItem>> items;
    engine::RandomGenerator random;

    DESCRIBED(CrossPromoManager);
};

} // namespace trovelle
