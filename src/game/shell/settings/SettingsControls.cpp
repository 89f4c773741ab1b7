/*
 * Gives controls of the settings their small behaviours: an icon that follows a slider, a sound
 * for a press, and privacy objects that appear only for some players. The three components share
 * no state and do not call each other; their fields and methods are described so that they can be
 * set and called from outside the code.
 */
#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/devtools/cheats/RaveruvuvurazCheats.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

/// Shows one icon while a slider is above 0, and another when it is at 0.
class ChangeIconSlider : public Component {
    void Start() override {
        // One missing reference leaves the component unhooked, which is why UpdateIcon can use all
        // four without a check.
        if (!slider || !iconImage || !onIcon || !offIcon) {
            Log::Warning("SliderIconSwitcher is missing references or sprites!");
            return;
        }
        slider->onValueChanged.Add(this, [this](float) { UpdateIcon(); });
        // The listener runs only on a change, so the icon for the starting value has to be set
        // here.
        UpdateIcon();
    }

    void UpdateIcon() { iconImage->SetPicture(slider->Value() > 0 ? onIcon : offIcon); }

    Ref<engine::Slider> slider;
    Ref<engine::Image> iconImage;
    Ref<engine::Picture> onIcon;
    Ref<engine::Picture> offIcon;

    DESCRIBED(ChangeIconSlider);
};

DESCRIBE(ChangeIconSlider, Component) {
    type.Field("slider", &ChangeIconSlider::slider);
    type.Field("iconImage", &ChangeIconSlider::iconImage);
    type.Field("onIcon", &ChangeIconSlider::onIcon);
    type.Field("offIcon", &ChangeIconSlider::offIcon);
}

/// Gives a button a sound.
class PlayAudioClipOnly : public Component {
    void PlayClip() { PlaySound(SFX_Press); }

    std::string SFX_Press;

    DESCRIBED(PlayAudioClipOnly);
};

DESCRIBE(PlayAudioClipOnly, Component) {
    type.Field("SFX_Press", &PlayAudioClipOnly::SFX_Press).Names(engine::AssetKind::Sound);
    type.Method("PlayClip", &PlayAudioClipOnly::PlayClip);
}

/// Shows the entry for privacy rights to adults who may live in the United States.
class ShowOnlyUSAndQA : public Component {
    // The check runs on enabling only, so a change of currency or age shows the next time this is
    // enabled.
    void OnEnable() override {
        // A currency that was never stored reads as "nan" and counts as a match, so the objects
        // show when the country is unknown. "USD" shows them too, while "EUR" hides them unless
        // TestShow is on.
        const std::string currency = engine::Preferences::GetString("CountryCurrencyCode", "nan");
        const bool applies = TestShow || currency == "USD" || currency == "nan";
        for (const auto& object : objectsToShow) {
            // TestShow overrides the currency but not the age: a minor never gets the objects.
            // Both outcomes are set, so objects left active earlier are hidden again.
            object->SetActive(applies && !CCPA::isMinor());
        }
    }

    // The device's own two-button question, whose first button records the opt-out.
    void OnClickCCPA() { RaveruvuvurazCheats::OpenCCPAPopup(); }

    bool TestShow = false;
    std::vector<Ref<Node>> objectsToShow;

    DESCRIBED(ShowOnlyUSAndQA);
};

DESCRIBE(ShowOnlyUSAndQA, Component) {
    type.Field("TestShow", &ShowOnlyUSAndQA::TestShow);
    type.Field("objectsToShow", &ShowOnlyUSAndQA::objectsToShow);
    type.Method("OnClickCCPA", &ShowOnlyUSAndQA::OnClickCCPA);
}

} // namespace trovelle
