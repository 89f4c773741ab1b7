/*
 * Plays the opening animation, loads the next scene held, and takes the player through the consent
 * steps before the game is entered. GameLoadRoutine sets the order: setup data, animation, load,
 * consent, activation, merge. LoadPopups either runs inside it or, if the setup data asks for it,
 * is left to a LoadSplashPopupsController that calls it later and then destroys this splash.
 * ShowProgress is called all along the way and needs the load to have been started.
 */
#include "game/shell/splash/SplashScreenController.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/attribution/TenjinManager.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"
#include "game/marketing/consent/GDPRPopUp.hpp"
#include "game/marketing/crosspromo/CrossPromoManager.hpp"
#include "game/presentation/motion/AnimationEnd.hpp"
#include "game/shell/splash/BasicSetupData.hpp"
#include "game/shell/splash/LoadSplashPopupsController.hpp"
#include "game/shell/splash/SplashSteps.hpp"

namespace trovelle {

namespace Preferences = engine::Preferences;

namespace {
constexpr double fullBarSeconds = 10.01;
constexpr float pictureLingerSeconds = 3;
constexpr int globalAudienceAge = 36;
constexpr int launchesPerPromotion = 3;
constexpr std::string_view launchesKey = "MySessions";
} // namespace

DESCRIBE(SplashScreenController, Component) {
    type.Field("canvasAnimation", &SplashScreenController::canvasAnimation).Required();
    type.Field("animationEnd", &SplashScreenController::animationEnd).Required();
    type.Field("gameSplashImage", &SplashScreenController::gameSplashImage).Required();
    type.Field("gameSplashBackground", &SplashScreenController::gameSplashBackground).Required();
    type.Field("ZMLogo", &SplashScreenController::ZMLogo).Required();
    type.Field("progressBar", &SplashScreenController::progressBar).Required();
    type.Field("progressMeter", &SplashScreenController::progressMeter).Required();
    type.Field("fullscreenpopup", &SplashScreenController::fullscreenpopup).Required();
    type.Field("sceneToLoad", &SplashScreenController::sceneToLoad);
}

void SplashScreenController::Start() {
    // The routine goes on after the next scene is activated, and the consent steps may run there,
    // so this node has to outlive the change.
    GetNode().KeepAcrossScenes();
    StartRoutine(GameLoadRoutine());
}

Task<> SplashScreenController::GameLoadRoutine() {
    data = BasicSetupData::Load();
    if (!data) {
        throw std::runtime_error("The game cannot start without its consent screens");
    }
    if (data->hideZFProgressBar) {
        // The bar is only made transparent, so the calls that fill it need no special case.
        progressBar->SetColor(Color::White().WithAlpha(0));
    }
    ZMLogo->SetActive(false);
    co_await engine::NextFrame();

    canvasAnimation->SetActive(true);
    // The clock of ShowProgress starts with the animation, so the time the animation takes already
    // counts towards the bar.
    startingTime = engine::Time::Now();
    co_await engine::Until([this] { return animationEnd->animationEnded; });

    asynOperation = SplashSteps::LoadHeld(sceneToLoad);
    ShowSplashImage();
    Preferences::SetString("UserType", SplashSteps::UserType());
    ShowProgress(0.1f, 0.4f);
    if (data->showPopupsInNextScene) {
        // Init registers for OnStartLoading, so it has to run before the event is raised.
        Node::Create("LoadPopups")->AddComponent<LoadSplashPopupsController>()->Init(this);
        OnStartLoading->Raise();
    } else {
        co_await LoadPopups();
    }

    co_await EnterNextScene();
    // When the consent steps ran in this routine, they are over by now, so IsPromotionLaunch read
    // the count without this launch.
    Preferences::CountUp(launchesKey, 1);
    // After a handover the node must stay: LoadSplashPopupsController still calls LoadPopups on it
    // and destroys it afterwards.
    if (!data->showPopupsInNextScene) {
        co_await SplashSteps::FadeOut(gameSplashImage);
        GetNode().Destroy();
    }
}

void SplashScreenController::ShowSplashImage() {
    if (data->gameSplashPrefab) {
        engine::Instantiate(data->gameSplashPrefab, gameSplashBackground);
        ZMLogo->SetActive(true);
    }
}

Task<> SplashScreenController::EnterNextScene() {
    // The scene has been held until now, so without a handover no consent step is still open when
    // it starts.
    asynOperation->allowActivation = true;
    gameSplashBackground->DestroyAfter(pictureLingerSeconds);
    while (!asynOperation->isDone) {
        ShowProgress(0.65f, 1);
        co_await engine::NextFrame();
    }
    // The clock may still hold the bar below 1 when the load is done, so it is filled by hand and
    // given a frame to be seen.
    progressBar->SetFillAmount(1);
    co_await engine::NextFrame();
    engine::Scenes::Merge(engine::Scenes::Active(), asynOperation->scene);
}

void SplashScreenController::ShowProgress(float low, float high) {
    // The smaller of load and clock counts, and the bounds win over both. Five seconds in, with
    // the load at 0.9, the clock gives about 0.5; between 0.1 and 0.4 the bar then shows 0.4.
    const auto byTime = static_cast<float>((engine::Time::Now() - startingTime) / fullBarSeconds);
    progressBar->SetFillAmount(engine::Clamp(std::min(asynOperation->progress, byTime), low, high));
}

// The order matters: the age gate comes before the adverts question, which is skipped for minors.
// The bounds rise from step to step, so the bar moves on even if the load stands still. The
// animation is destroyed at the end, so this is meant to run once for each splash.
Task<> SplashScreenController::LoadPopups() {
    co_await GDPR();
    ShowProgress(0.25f, 0.55f);
    co_await AgeGate();
    ShowProgress(0.33f, 0.7f);
    if (!CCPA::isMinor()) {
        // The adverts question is a popup as wide as the others, so the bar steps away under it too.
        progressMeter->SetActive(false);
        co_await ConsentForm::Gather();
        progressMeter->SetActive(true);
    }
    co_await ATT();
    ShowProgress(0.5f, 0.95f);
    co_await CrossPromo();
    canvasAnimation->Destroy();
}

Task<> SplashScreenController::GDPR() {
    if (!SplashSteps::NeedsNotice()) {
        co_return;
    }
    const auto notice = engine::Instantiate(data->GDPR, fullscreenpopup);
    // Has to be set before the loop, which ends as soon as the status is off.
    notice->SetGDPRStatus(true);
    ZMAnalyticsAdapter::SendEvent("EU_ShowGDPR");
    progressMeter->SetActive(false);
    while (notice->IsGDPROn()) {
        // The notice is polled, so closing it is noticed up to 0.3 seconds later.
        co_await engine::Seconds(SplashSteps::pollSeconds);
        ShowProgress(0.2f, 0.5f);
    }
    progressMeter->SetActive(true);
    notice->GetNode().Destroy();
    ZMAnalyticsAdapter::SendEvent("EU_CloseGDPR");
}

Task<> SplashScreenController::AgeGate() {
    if (data->isGlobalAudience) {
        // Stored before NeedsAge is asked, which then finds an age and skips the gate. It replaces
        // an age stored earlier.
        Preferences::SetInt(CCPA::playerAgeKey, globalAudienceAge);
    }
    if (!SplashSteps::NeedsAge()) {
        co_return;
    }
    // The user type was stored before the consent steps. A minor's close goes nowhere, as nothing of a minor
    // does.
    const std::string userType = Preferences::GetString("UserType");
    ZMAnalyticsAdapter::SendEvent(userType + "_ShowAgeGate");
    co_await engine::Seconds(SplashSteps::beforeAgeGateSeconds);
    const auto gate = engine::Instantiate(data->NumericAgeGate, fullscreenpopup);
    progressMeter->SetActive(false);
    // The gate reports that it is finished by going inactive. The age itself is not read here.
    while (gate->ActiveSelf()) {
        co_await engine::Seconds(SplashSteps::pollSeconds);
        ShowProgress(0.3f, 0.65f);
    }
    progressMeter->SetActive(true);
    gate->Destroy();
    ZMAnalyticsAdapter::SendEvent(userType + "_CloseAgeGate");
}

Task<> SplashScreenController::ATT() {
    TenjinManager::StartRevenueTracking();
    // Gives the tracking one frame before the bar and the promotion go on.
    co_await engine::NextFrame();
}

// Needs a finished tutorial and a count that divides by 3: counts of 3 and 6 show a promotion, 4
// and 5 do not. A missing count reads as 1 and shows none.
bool SplashScreenController::IsPromotionLaunch() {
    return !CCPA::isMinor() && Preferences::GetInt("TutorialFinished") == 1 &&
           Preferences::GetInt(launchesKey, 1) % launchesPerPromotion == 0;
}

Task<> SplashScreenController::CrossPromo() {
    if (!IsPromotionLaunch()) {
        co_return;
    }
    co_await engine::Seconds(1);
    const auto promotions = CrossPromoManager::Instance();
    // Without a manager, or when it shows nothing, this is false and the loop below is passed
    // over.
    const bool shown = promotions && promotions->ShowFullscreen(fullscreenpopup);
    // Raised whether or not a promotion came up, so that listeners are not left waiting for one.
    OnStartLoading->Raise();
    progressMeter->SetActive(!shown);
    // The promotion counts as closed once no CrossPromoItem is left under the popup node.
    while (shown && fullscreenpopup->GetComponentInChildren<CrossPromoItem>()) {
        co_await engine::Seconds(SplashSteps::pollSeconds);
        ShowProgress(0.6f, 1);
    }
    progressMeter->SetActive(true);
}

} // namespace trovelle
