#pragma once

#include "engine/render/Material.hpp"
#include "game/Common.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

/// Covers and uncovers the world through the fade material, with touches switched off meanwhile.
class TransitionController : public Component {
public:
    // Each stops a running fade, whose action then never runs.
    void FadeIn(float seconds, Callback<> onComplete = {});
    void FadeOut(float seconds, Callback<> onComplete = {});
    /// Covers the world at once.
    void ForceTransition() { SetFadeValue(1); }

    Ref<engine::Material> FadeMaterial() const { return fadeMaterial; }
    void SetFadeMaterial(Ref<engine::Material> material);
    Ref<engine::Picture> TransitionTexture() const { return fadeMaterial->GetPicture("_TranTex"); }
    void SetTransitionTexture(Ref<engine::Picture> value) { fadeMaterial->SetPicture("_TranTex", value); }
    Ref<engine::Picture> PatternTexture() const { return fadeMaterial->GetPicture("_PatternTex"); }
    void SetPatternTexture(Ref<engine::Picture> value) { fadeMaterial->SetPicture("_PatternTex", value); }
    float FadeBorder() const { return fadeMaterial->GetFloat("_FadeBorder"); }
    void SetFadeBorder(float value) { fadeMaterial->SetFloat("_FadeBorder", value); }
    bool Negative() const { return fadeMaterial->GetFloat("_Negative") > 0; }
    void SetNegative(bool value) { fadeMaterial->SetFloat("_Negative", value); }
    Color TransitionColor() const { return fadeMaterial->GetColor("_Color"); }
    void SetTransitionColor(Color value) { fadeMaterial->SetColor("_Color", value); }
    bool UseColor() const { return fadeMaterial->GetFloat("_UseColor") > 0; }
    void SetUseColor(bool value) { fadeMaterial->SetFloat("_UseColor", value); }

    Event<> EndFadeIn;
    Event<> EndFadeOut;

private:
    void Awake() override;
    void OnDisable() override;
    Task<> Fade(bool cover, float seconds, Callback<> onComplete);
    void SetFadeValue(float value);

    Ref<engine::Material> fadeMaterial;
    /// A fade out then retraces the fade in, where otherwise it carries on the same way.
    bool pingPong = false;

    float fadeValue = 0;
    engine::Routine fading;

    DESCRIBED(TransitionController);
};

/// Lays the fade material over what the camera sees.
class CameraFade : public Component {
public:
    /// A slow fade in, and a quick one out.
    void Fade();

private:
    void Start() override;

    Ref<engine::Material> fadeMaterial;

    DESCRIBED(CameraFade);
};

} // namespace trovelle
