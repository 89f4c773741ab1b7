/*
 * Drives the threshold of a fade material to cover or uncover the view, and keeps the event system
 * off while it does so. FadeIn and FadeOut both replace the routine held in fading and run the
 * same Fade in opposite directions. Its steps go through SetFadeValue, which keeps fadeValue and
 * the material's _Threshold equal. CameraFade hands a material to the main camera and chains a
 * slow fade in to a quick fade out.
 */
#include "game/presentation/transitions/TransitionController.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr float slowFadeSeconds = 3;
constexpr float quickFadeSeconds = 0.5f;

Ref<engine::Material> OrDefault(Ref<engine::Material> material) {
    return material ? material
                    : engine::Assets::Require<engine::Material>("FadeMaterial/TransitionShaderWithTexture");
}

} // namespace

DESCRIBE(TransitionController, Component) {
    type.Field("fadeMaterial", &TransitionController::fadeMaterial);
    type.Field("pingPong", &TransitionController::pingPong);
}

DESCRIBE(CameraFade, Component) {
    type.Field("fadeMaterial", &CameraFade::fadeMaterial);
    type.Method("Fade", &CameraFade::Fade);
}

Ref<TransitionController> Zelt::Transitions() {
    return OneInScene<TransitionController>();
}

void TransitionController::Awake() {
    SetFadeMaterial(OrDefault(fadeMaterial));
    for (const char* picture : {"_TranTex", "_PatternTex"}) {
        // The vertical scale is kept and the horizontal one follows the screen: a height of 4 at
        // an aspect of 0.5 gives {2, 4}.
        const float height = fadeMaterial->GetPictureScale(picture).y;
        fadeMaterial->SetPictureScale(picture, {height * engine::Screen::Aspect(), height});
    }
}

void TransitionController::OnDisable() {
    // A fade cut off before its last step would otherwise leave touches disabled.
    engine::EventSystem::SetEnabled(true);
}

void TransitionController::FadeIn(float seconds, Callback<> onComplete) {
    fading.Stop();
    fading = StartRoutine(Fade(true, seconds, std::move(onComplete)));
}

void TransitionController::FadeOut(float seconds, Callback<> onComplete) {
    fading.Stop();
    fading = StartRoutine(Fade(false, seconds, std::move(onComplete)));
}

Task<> TransitionController::Fade(bool cover, float seconds, Callback<> onComplete) {
    co_await engine::EndOfFrame();
    engine::EventSystem::SetEnabled(false);
    // With pingPong the material keeps the _Negative it has, so both directions look alike.
    if (!pingPong) {
        SetNegative(cover);
    }
    // The condition reads fadeValue, so a FadeIn when the view is already covered skips the loop
    // and goes straight to the event and the action.
    for (float elapsed = 0; cover ? fadeValue < 1 : fadeValue > 0;) {
        elapsed += engine::Time::Delta();
        // With 2 seconds asked and 0.5 elapsed the share is 0.25, so the threshold is 0.25 when
        // covering and 0.75 when uncovering. Zero seconds gives 1 without dividing.
        const float share = elapsed < seconds ? elapsed / seconds : 1;
        SetFadeValue(cover ? share : 1 - share);
        co_await engine::NextFrame();
    }
    (cover ? EndFadeIn : EndFadeOut).Raise();
    // A fault in the action must not leave the touches off.
    engine::Guarded("The end of a fade", [&] { onComplete(); });
    // An action that starts another fade, as the one in CameraFade does, stops this routine; the
    // wait lets that take hold before touches come back on.
    co_await engine::NextFrame();
    engine::EventSystem::SetEnabled(true);
}

void TransitionController::SetFadeMaterial(Ref<engine::Material> material) {
    fadeMaterial = material;
    SetFadeValue(fadeValue);
}

void TransitionController::SetFadeValue(float value) {
    fadeValue = value;
    fadeMaterial->SetFloat("_Threshold", value);
}

void CameraFade::Start() {
    if (const auto camera = engine::Camera::Main()) {
        camera->SetFade(OrDefault(fadeMaterial));
    }
}

void CameraFade::Fade() {
    const auto transitions = Zelt::Transitions();
    transitions->FadeIn(slowFadeSeconds,
                        {transitions, [transitions] { transitions->FadeOut(quickFadeSeconds); }});
}

} // namespace trovelle
