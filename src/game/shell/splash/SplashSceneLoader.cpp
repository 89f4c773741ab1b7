/*
 * Loads the next scene behind a logo and then clears the splash away. LoadGame picks one of two
 * routines by whether a splash picture is set: with a picture, the scene waits for
 * CanLoadNextScene and the picture is faded out; without one, it waits only for the load. Both
 * start the load held, so reading goes on while the logo is still showing, and both share the
 * shrinking and fading steps.
 */
#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/shell/splash/SplashSteps.hpp"

namespace trovelle {

/// A plain splash without consent steps, which sits on a logo and is driven by that logo's animation.
class SplashSceneLoader : public Component {
public:
    void LoadGame() { StartRoutine(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine()); }
    void CanLoadNextScene() { zeltDudeLoadingFinished = true; }

private:
    Task<> GameLoadRoutine();
    Task<> EmpthyLoadRoutine();
    // Both take the change for each fixed step.
    Task<> ShrinkLogo(float step);
    Task<> FadeColorScreen(float step);

    Ref<engine::Image> colorScreen;
    Ref<engine::CanvasGroup> gameSplashImage;
    Ref<engine::Image> progressBar;
    int sceneToLoad = 1;
    bool zeltDudeLoadingFinished = false;

    DESCRIBED(SplashSceneLoader);
};

DESCRIBE(SplashSceneLoader, Component) {
    type.Field("colorScreen", &SplashSceneLoader::colorScreen).Required();
    type.Field("gameSplashImage", &SplashSceneLoader::gameSplashImage);
    type.Field("progressBar", &SplashSceneLoader::progressBar);
    type.Field("sceneToLoad", &SplashSceneLoader::sceneToLoad);
    type.Method("LoadGame", &SplashSceneLoader::LoadGame);
    type.Method("CanLoadNextScene", &SplashSceneLoader::CanLoadNextScene);
}

Task<> SplashSceneLoader::GameLoadRoutine() {
    constexpr std::string_view ageDesignationPref = "USER_AGE";
    const auto load = SplashSteps::LoadHeld(sceneToLoad);
    // The flag is never cleared, so it does not matter if CanLoadNextScene is called before the
    // routine gets here.
    co_await engine::Until([this] { return zeltDudeLoadingFinished; });
    gameSplashImage->SetActive(true);
    GetNode().SetLocalScale(Vec3(1.08f));
    co_await ShrinkLogo(0.12f);
    co_await FadeColorScreen(0.15f);
    // Writes back the value that is there, or 1800 if there is none, so the key exists before the
    // next scene is activated.
    engine::Preferences::SetInt(ageDesignationPref, engine::Preferences::GetInt(ageDesignationPref, 1800));
    co_await SplashSteps::Activate(load, progressBar);
    co_await engine::Seconds(0.5);
    co_await SplashSteps::FadeOut(gameSplashImage);
    co_await engine::RealSeconds(0.15);
    engine::Scenes::Merge(engine::Scenes::Active(), load->scene);
    // The component sits on the logo, so the parent is destroyed to take the rest of the splash
    // along. It comes last, as this node goes with it.
    GetNode().Parent()->Destroy();
}

Task<> SplashSceneLoader::EmpthyLoadRoutine() {
    const auto load = SplashSteps::LoadHeld(sceneToLoad);
    // A held load stops at this progress, so waiting for isDone here would never end.
    co_await engine::Until([load] { return load->progress >= engine::SceneLoad::progressWhenHeld; });
    co_await ShrinkLogo(0.1f);
    // Activation is allowed before the fade, so the scene can come up while the colour is still
    // clearing.
    load->allowActivation = true;
    co_await FadeColorScreen(0.06f);
}

// Each step shrinks the scale already shrunk, by a growing share. With 0.12 the factors are 0.88,
// 0.76 and so on down to 0.04, eight steps in all, which leaves under a thousandth of the starting
// size.
Task<> SplashSceneLoader::ShrinkLogo(float step) {
    for (float share = step; share <= 1; share += step) {
        GetNode().SetLocalScale(GetNode().LocalScale() * (1 - share));
        co_await engine::FixedStep();
    }
}

Task<> SplashSceneLoader::FadeColorScreen(float step) {
    while (colorScreen->Alpha() > 0) {
        // The floor of 0 ends the loop on an exact value: from 1 with a step of 0.15, the seventh
        // step would otherwise give -0.05.
        colorScreen->SetAlpha(std::max(0.0f, colorScreen->Alpha() - step));
        co_await engine::FixedStep();
    }
}

} // namespace trovelle
