/*
 * Holds a splash picture over the loading of a scene, as one coroutine that Start launches.
 * Prepare runs first and is the step a subclass replaces. After it the scene is loaded but held
 * back, the GDPR notice and the age gate are shown where needed, and then the scene is activated
 * and the picture faded out. The order matters: a consent screen that was opened has to close
 * before Activate is reached.
 */
#include "game/shell/splash/TrovelleSplashController.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/consent/GDPRPopUp.hpp"
#include "game/shell/splash/LoadSplashPopupsController.hpp"
#include "game/shell/splash/SplashSteps.hpp"

namespace trovelle {

DESCRIBE(QoSplashScreenController, Component) {
    type.Field("userType", &QoSplashScreenController::userType).Required();
    type.Field("progressBar", &QoSplashScreenController::progressBar).Required();
    type.Field("progressMeter", &QoSplashScreenController::progressMeter).Required();
    type.Field("gameSplashImage", &QoSplashScreenController::gameSplashImage).Required();
    type.Field("GDPR", &QoSplashScreenController::GDPR);
    type.Field("ageGate", &QoSplashScreenController::ageGate);
    type.Field("sceneToLoad", &QoSplashScreenController::sceneToLoad);
}

DESCRIBE(TrovelleSplashController, QoSplashScreenController) {}

Task<> QoSplashScreenController::Prepare() {
    co_await engine::RealSeconds(0.3);
}

// Replaces the base's wait of 0.3 seconds instead of adding to it, so when no popups were handed
// over the loading starts without a delay.
Task<> TrovelleSplashController::Prepare() {
    if (const auto handOver = LoadSplashPopupsController::Existing()) {
        co_await handOver->WaitToShowPopups();
    }
}

void QoSplashScreenController::Start() {
    StartRoutine(GameLoadRoutine());
}

Task<> QoSplashScreenController::GameLoadRoutine() {
    co_await Prepare();
    const auto load = SplashSteps::LoadHeld(sceneToLoad);
    // Set before the consent steps, because ShowAgeGate puts this value in front of its event
    // names.
    userType.SetValue(SplashSteps::UserType());
    // GDPR and ageGate are not required fields, so each is tested before its step is run.
    if (GDPR && SplashSteps::NeedsNotice()) {
        co_await ShowNotice();
    }
    if (ageGate && SplashSteps::NeedsAge()) {
        co_await ShowAgeGate();
    }
    co_await SplashSteps::Activate(load, progressBar);
    co_await SplashSteps::FadeOut(gameSplashImage);
    co_await engine::RealSeconds(0.1);
    engine::Scenes::Merge(engine::Scenes::Active(), load->scene);
    // Comes last, because this routine was started on the component itself.
    GetNode().Destroy();
}

Task<> QoSplashScreenController::ShowNotice() {
    // Has to come before the wait below, which ends as soon as the status reads false.
    GDPR->SetGDPRStatus(true);
    ZMAnalyticsAdapter::SendEvent("EU_ShowGDPR");
    progressMeter->SetActive(false);
    co_await engine::While([this] { return GDPR->IsGDPROn(); });
    progressMeter->SetActive(true);
    ZMAnalyticsAdapter::SendEvent("EU_CloseGDPR");
}

Task<> QoSplashScreenController::ShowAgeGate() {
    ZMAnalyticsAdapter::SendEvent(userType.Value() + "_ShowAgeGate");
    co_await engine::Seconds(SplashSteps::beforeAgeGateSeconds);
    ageGate->SetActive(true);
    progressMeter->SetActive(false);
    co_await engine::While([this] { return ageGate->ActiveSelf(); });
    progressMeter->SetActive(true);
    ZMAnalyticsAdapter::SendEvent(userType.Value() + "_CloseAgeGate");
}

} // namespace trovelle
