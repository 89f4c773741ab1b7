/*
 * Holds the steps that more than one splash needs: the checks for which consent screens are due,
 * and the handling of a held scene load. LoadHeld starts a load that stays inactive until
 * allowActivation is set, by Activate or by the caller.
 */
#include "game/shell/splash/SplashSteps.hpp"

#include "engine/device/Preferences.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"
#include "game/marketing/consent/GDPRPopUp.hpp"

namespace trovelle::SplashSteps {

namespace {
// Stands in for an age that was never stored, so a stored 999 would count as unknown too.
constexpr int unknownAge = 999;
constexpr float fadePerSecond = 3;
} // namespace

std::string UserType() {
    return ConsentForm::IsInEurope() ? "EU" : "WW";
}

bool NeedsNotice() {
    return ConsentForm::IsInEurope() && engine::Preferences::GetInt(GDPRPopUp::shownKey) == 0;
}

bool NeedsAge() {
    return engine::Preferences::GetInt(CCPA::playerAgeKey, unknownAge) == unknownAge;
}

std::shared_ptr<engine::SceneLoad> LoadHeld(int buildIndex) {
    const auto load = engine::Scenes::Load(buildIndex, engine::SceneMode::Additive);
    // Without this the scene would activate itself as soon as it is read.
    load->allowActivation = false;
    return load;
}

Task<> Activate(std::shared_ptr<engine::SceneLoad> load, Ref<engine::Image> progressBar) {
    load->allowActivation = true;
    while (!load->isDone) {
        // Never backwards: the splash before this one may have left the bar further on.
        progressBar->SetFillAmount(std::max(load->progress, progressBar->FillAmount()));
        co_await engine::NextFrame();
    }
    progressBar->SetFillAmount(1);
}

Task<> FadeOut(Ref<engine::CanvasGroup> picture) {
    while (picture->Alpha() > 0) {
        // Scaled by the length of a fixed step, so a full picture takes about a third of a second
        // whatever that length is.
        picture->SetAlpha(picture->Alpha() - fadePerSecond * engine::Time::fixedDelta);
        co_await engine::FixedStep();
    }
}

} // namespace trovelle::SplashSteps
