/*
 * Runs a splash's consent steps after the splash has handed itself over, then destroys both nodes.
 * Init has to come before WaitToShowPopups; without a splash, that method only removes its own
 * node.
 */
#include "game/shell/splash/LoadSplashPopupsController.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/crosspromo/CrossPromoItem.hpp"
#include "game/shell/splash/SplashScreenController.hpp"

namespace trovelle {

DESCRIBE(LoadSplashPopupsController, Component) {}

void LoadSplashPopupsController::Init(Ref<SplashScreenController> splash) {
    splashScreenController = splash;
    CrossPromoItem::OnCloseCrossPromo->Add(this, &LoadSplashPopupsController::OnStartLoading);
    SplashScreenController::OnStartLoading->Add(this, &LoadSplashPopupsController::OnStartLoading);
}

Task<> LoadSplashPopupsController::WaitToShowPopups() {
    if (splashScreenController) {
        // The studio's splash first has to merge the scenes and count this launch.
        co_await engine::Frames(2);
        co_await splashScreenController->LoadPopups();
        // Asked after LoadPopups, so that the age gate has already been passed when
        // IsPromotionLaunch checks for a minor.
        const bool willShowCrossPromo = SplashScreenController::IsPromotionLaunch();
        Log::Info("willShowCrossPromo : {}, MySessions: {}", willShowCrossPromo ? "True" : "False",
                  engine::Preferences::GetInt("MySessions"));
        co_await engine::While([this, willShowCrossPromo] { return willShowCrossPromo && !startLoading; });
        // In this mode SplashScreenController does not destroy its own node, so it has to be done
        // here.
        splashScreenController->GetNode().Destroy();
    }
    GetNode().Destroy();
}

} // namespace trovelle
