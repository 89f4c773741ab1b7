/*
 * Turns pointer events into authored events, a scale animation and a sound, and raises onPressed
 * repeatedly during a hold. OnPointerDown starts the hold, Update times it and OnPointerUp ends
 * it. They share isPressing, which Animate also waits on before it scales back. React starts the
 * animation on the press or, with onlyOnClick, on the click.
 */
#include "game/presentation/widgets/controls/BaseAnimButton.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"

namespace trovelle {

DESCRIBE(BaseAnimButton, Component) {
    type.Field("target", &BaseAnimButton::target);
    type.Field("onClick", &BaseAnimButton::onClick);
    type.Field("onDownPointer", &BaseAnimButton::onDownPointer);
    type.Field("onUpPointer", &BaseAnimButton::onUpPointer);
    type.Field("onAfterAnim", &BaseAnimButton::onAfterAnim);
    type.Field("onPressed", &BaseAnimButton::onPressed);
    type.Field("minTimeCallPressed", &BaseAnimButton::minTimeCallPressed);
    type.Field("maxTimeCallPressed", &BaseAnimButton::maxTimeCallPressed);
    type.Field("timeMaxPressed", &BaseAnimButton::timeMaxPressed);
    type.Field("curveAmount", &BaseAnimButton::curveAmount);
    type.Field("curveAnim", &BaseAnimButton::curveAnim);
    type.Field("scaleAmount", &BaseAnimButton::scaleAmount);
    type.Field("duration", &BaseAnimButton::duration);
    type.Field("SFX_Press", &BaseAnimButton::SFX_Press).Names(engine::AssetKind::Sound);
    type.Field("onlyOnClick", &BaseAnimButton::onlyOnClick);
}

void BaseAnimButton::Awake() {
    if (!target) {
        target = GetNode();
    }
    initalScale = target->LocalScale();
}

void BaseAnimButton::OnDisable() {
    StopAllRoutines();
    // A release may not arrive while the button is disabled, so the hold ends here and the scale
    // is put back by hand.
    isPressing = false;
    if (target) {
        target->SetLocalScale(initalScale);
    }
}

void BaseAnimButton::OnPointerDown(engine::PointerEvent& /*event*/) {
    isPressing = true;
    heldSeconds = 0;
    sinceRepeat = 0;
    if (!onlyOnClick) {
        React();
    }
    onDownPointer.Raise();
}

void BaseAnimButton::OnPointerUp(engine::PointerEvent& /*event*/) {
    isPressing = false;
    onUpPointer.Raise();
}

void BaseAnimButton::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (onlyOnClick) {
        React();
    }
    onClick.Raise();
}

void BaseAnimButton::Update() {
    if (!isPressing) {
        return;
    }
    heldSeconds += engine::Time::Delta();
    sinceRepeat += engine::Time::Delta();
    // With the default times, a curve value of 0.5 after one second gives a gap of 0.3 seconds.
    // From timeMaxPressed on, haste is 1 and the gap stays at 0.1.
    const float haste = heldSeconds < timeMaxPressed ? curveAmount.Evaluate(heldSeconds / timeMaxPressed) : 1;
    if (sinceRepeat >= engine::Lerp(maxTimeCallPressed, minTimeCallPressed, haste)) {
        // The remainder is dropped, so a long frame raises one repeat and not several.
        sinceRepeat = 0;
        onPressed.Raise();
    }
}

void BaseAnimButton::React() {
    // Two animations would write the same scale. The one stopped here never raises its
    // onAfterAnim.
    scaling.Stop();
    scaling = StartRoutine(Animate());
    if (!SFX_Press.empty()) {
        PlaySound(SFX_Press);
    }
}

Task<> BaseAnimButton::Animate() {
    // scaleAmount is the scale to reach, not a factor applied to initalScale.
    co_await ScaleBetween(initalScale, Vec3(scaleAmount));
    co_await engine::While([this] { return isPressing; });
    co_await ScaleBetween(Vec3(scaleAmount), initalScale);
    onAfterAnim.Raise();
}

Task<> BaseAnimButton::ScaleBetween(Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        target->SetLocalScale(engine::Lerp(from, to, curveAnim.Evaluate(elapsed / duration)));
        co_await engine::NextFrame();
    }
    // The loop ends before the share reaches 1, so the exact end is set here. With a duration of
    // zero this is the only step.
    target->SetLocalScale(to);
}

} // namespace trovelle
