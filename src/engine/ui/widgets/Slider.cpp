/*
 * Keeps a number within a range and shows it as a fill amount and a handle position. A press or
 * drag becomes a share of the track, then a value, and passes through SetValue, which raises the
 * event on a change. The setters all end in SetValueWithoutNotify, which rounds, clamps and
 * redraws.
 */
#include "engine/ui/widgets/Slider.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"

namespace engine {

DESCRIBE(Slider, Selectable) {
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping: with whole numbers, setting 3.4 on a value of 3 raises
    // nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    if (fill) {
        fill->SetFillAmount(NormalizedValue());
    }
    if (handle) {
        Anchors anchors = handle->GetAnchors();
        anchors.min.x = anchors.max.x = NormalizedValue();
        handle->SetAnchors(anchors);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = handle && handle->ContainsScreenPoint(event.position);
    // With the handle at 0.5 and the finger at 0.52 this is -0.02, so a drag to 0.62 gives 0.6. A
    // press beside the handle brings it to the finger at once.
    grabOffset = onHandle ? NormalizedValue() - ShareAt(event.position) : 0;
    if (!onHandle) {
        OnDrag(event);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) {
        SetNormalizedValue(ShareAt(event.position) + grabOffset);
    }
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    if (IsActiveAndEnabled()) {
        SetValueWithoutNotify(value);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value);
}

const Rect& Slider::Track() const {
    return Rect::Of(handle ? *handle->GetNode().Parent() : GetNode());
}

float Slider::ShareAt(Vec2 screenPoint) const {
    const Bounds track = Track().LocalBounds();
    // Falls below 0 or above 1 when the finger is beyond the track's ends; the clamp comes when
    // the value is set.
    return track.Size().x > 0 ? (Track().ScreenToLocal(screenPoint).x - track.min.x) / track.Size().x : 0;
}

} // namespace engine
