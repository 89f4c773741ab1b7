#pragma once

#include "game/Common.hpp"

namespace engine {
class CanvasGroup;
class Image;
struct SceneLoad;
} // namespace engine

namespace trovelle {

class AnimationEnd;
class BasicSetupData;

/// The first thing that the player sees: the studio's logo, and then the consent steps while the next scene
/// loads.
class SplashScreenController : public Component {
public:
    /// The game may load past the splash.
    static inline Global<Event<>> OnStartLoading;

    /// Whether this launch is one of those that show a cross-promotion.
    static bool IsPromotionLaunch();
    /// The consent steps, of which each is skipped once it has been answered.
    Task<> LoadPopups();

private:
    void Start() override;
    Task<> GameLoadRoutine();
    void ShowSplashImage();
    Task<> EnterNextScene();
    /// The bar follows the load, but no faster than a slow clock, and stays between the two values.
    void ShowProgress(float low, float high);

    Task<> GDPR();
    Task<> AgeGate();
    Task<> ATT();
    Task<> CrossPromo();

    Ref<Node> canvasAnimation;
    Ref<AnimationEnd> animationEnd;
    Ref<engine::CanvasGroup> gameSplashImage;
    Ref<Node> gameSplashBackground;
    Ref<Node> ZMLogo;
    Ref<engine::Image> progressBar;
    /// The bar with its frame, put away while a consent screen, the adverts question or a promotion is up so
    /// that no part of it shows under one.
    Ref<Node> progressMeter;
    /// Holds the consent screens and a cross-promotion.
    Ref<Node> fullscreenpopup;
    int sceneToLoad = 1;

    Ref<BasicSetupData> data;
    std::shared_ptr<engine::SceneLoad> asynOperation;
    double startingTime = 0;

    DESCRIBED(SplashScreenController);
};

} // namespace trovelle
