#pragma once

#include "game/core/save/PersistentVariable.hpp"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace trovelle {

class GDPRPopUp;

/// A title picture that covers the loading of the next scene, and asks for any consent that is still missing.
class QoSplashScreenController : public Component {
protected:
    /// What comes before the loading.
    virtual Task<> Prepare();

    int sceneToLoad = 1;

private:
    void Start() override;
    Task<> GameLoadRoutine();
    Task<> ShowNotice();
    Task<> ShowAgeGate();

    PersistentVariable<std::string> userType;
    Ref<engine::Image> progressBar;
    /// The bar with its frame, put away while a consent screen is up so that no part of it shows under one.
    Ref<Node> progressMeter;
    Ref<engine::CanvasGroup> gameSplashImage;
    Ref<GDPRPopUp> GDPR;
    Ref<Node> ageGate;

    DESCRIBED(QoSplashScreenController);
};

/// The splash between the studio's and the game. It first runs the consent steps that were handed over.
class TrovelleSplashController : public QoSplashScreenController {
public:
    TrovelleSplashController() { sceneToLoad = 2; }

private:
    Task<> Prepare() override;

    DESCRIBED(TrovelleSplashController);
};

} // namespace trovelle
