/*
 * Turns presses and the interactable flag into a look: a tint or another picture on the target
 * graphic, and a scale on the node. The pointer handlers record only whether a press is held and
 * whether the finger is inside; ShowState then works out the whole look from those two and
 * interactable. ScaleTo eases the scale and ApplyScale writes it, while OnDisable resets tint and
 * scale directly.
 */
#include "engine/ui/widgets/Selectable.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"

namespace engine {
namespace {

constexpr float pressSeconds = 0.08f;

} // namespace

DESCRIBE(Selectable, Component) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("target", &Selectable::target);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("disabledTint", &Selectable::disabledTint);
    type.Field("disabledPicture", &Selectable::disabledPicture);
    type.Field("enabledPicture", &Selectable::enabledPicture);
    type.Field("pressScale", &Selectable::pressScale);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

Ref<Graphic> Selectable::Target() const {
    return target ? target : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent& /*event*/) {
    // A canvas group's veto counts at the moment of the press: lifting it under the finger does
    // not bring up the pressed look.
    held = IsInteractable();
    fingerInside = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
    held = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent& /*event*/) {
    fingerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent& /*event*/) {
    fingerInside = false;
    ShowState();
}

void Selectable::OnFieldsChanged() {
    Component::OnFieldsChanged();
    ShowState();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    held = false;
    scaling.Complete();
    ApplyScale(1);
    if (const Ref<Graphic> graphic = Target()) {
        graphic->SetTint(Color::White());
    }
}

// A canvas group's veto does not show, or every screen would flash grey while it opens.
void Selectable::ShowState() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const bool pressed = interactable && held && fingerInside;
    // The call must come first: it also restores the enabled picture and the labels, which an
    // interactable control would skip if the flag were tested before it.
    const bool greyed = !ShowDisabledPicture() && !interactable;
    if (const Ref<Graphic> graphic = Target()) {
        graphic->SetTint(greyed ? disabledTint : pressed ? pressedTint : Color::White());
    }
    ScaleTo(pressed ? pressScale : 1);
}

bool Selectable::ShowDisabledPicture() {
    const Ref<Image> image = Target().As<Image>();
    if (!image || !disabledPicture) {
        return false;
    }
    const bool shown = image->GetPicture() == disabledPicture;
    // Without the test of shown, a second call while disabled would store the disabled picture as
    // the enabled one.
    if (!interactable && !shown) {
        enabledPicture = image->GetPicture();
        image->SetPicture(disabledPicture);
    } else if (interactable && shown && enabledPicture) {
        image->SetPicture(std::exchange(enabledPicture, nullptr));
    }
    for (const auto& label : GetComponentsInChildren<Text>(Inactive::Include)) {
        label->SetMuted(!interactable);
    }
    return !interactable;
}

void Selectable::ScaleTo(float factor) {
    scaling.Cancel();
    if (factor != scaleFactor) {
        // Starts from the factor reached so far: a press towards 0.9 let go at 0.95 eases from
        // 0.95 back to 1.
        scaling =
            Tween::Value(this, scaleFactor, factor, pressSeconds, [this](float now) { ApplyScale(now); });
        scaling.Eased(Ease::OutQuad).InRealTime();
    }
}

void Selectable::ApplyScale(float factor) {
    if (std::exchange(scaleFactor, factor) == factor) {
        return;
    }
    // Whatever else scales the node decides its size at rest.
    if (writtenScale != GetNode().LocalScale()) {
        // An empty writtenScale also counts as different, so the first write takes the node's own
        // scale. With a rest of 2 and a factor of 0.9 it writes 1.8, and finding 1.8 next time
        // keeps the rest at 2.
        restScale = GetNode().LocalScale();
    }
    writtenScale = restScale * factor;
    GetNode().SetLocalScale(*writtenScale);
}

} // namespace engine
