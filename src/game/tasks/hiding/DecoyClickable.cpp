/*
 * Answers a tap on a piece of scenery with a shake, a scale punch, a failure vibration and a
 * sound, all started from the one click handler. Nothing is remembered between taps, so a further
 * tap plays the whole answer again and the node stays where it is.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/input/PointerEvent.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// A piece of scenery that shakes when it is searched, and stays.
class DecoyClickable : public Component, public engine::IPointerClickHandler {
    void OnPointerClick(engine::PointerEvent& /*event*/) override {
        engine::Tween::Shake(GetNode(), shakeAmount, shakeTime).Eased(engine::Ease::OutQuad);
        // Neither tween is awaited, so they overlap: with the defaults the punch ends after 0.25
        // seconds and the shake after 0.35.
        engine::Tween::PunchScale(GetNode(), punchScale, punchTime).Eased(engine::Ease::OutBack);
        MirelGameManager::VibrationsManager()->FailureFeedback();
        PlaySound(SFX_Clip);
    }

    float shakeTime = 0.35f;
    Vec3 shakeAmount{0.1f, 0.1f, 0};
    std::string SFX_Clip = "SFX_Pop1";
    Vec3 punchScale{0.12f, 0.12f, 0};
    float punchTime = 0.25f;

    DESCRIBED(DecoyClickable);
};

DESCRIBE(DecoyClickable, Component) {
    type.Field("shakeTime", &DecoyClickable::shakeTime);
    type.Field("shakeAmount", &DecoyClickable::shakeAmount);
    type.Field("SFX_Clip", &DecoyClickable::SFX_Clip).Names(engine::AssetKind::Sound);
    type.Field("punchScale", &DecoyClickable::punchScale);
    type.Field("punchTime", &DecoyClickable::punchTime);
}

} // namespace trovelle
