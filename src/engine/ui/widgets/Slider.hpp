#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class Image;
class Rect;

/// A number that a finger sets from left to right. The handle travels the width of its parent.
/// One that is not interactable serves as a meter.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 at the least value to 1 at the greatest.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // These two move the value if they must, and tell nobody.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnFieldsChanged() override;

    AuthoredEvent<float> onValueChanged;

private:
    void OnEnable() override;
    const Rect& Track() const;
    /// Where a point of the screen lies along the track, 0 at its left end and 1 at its right.
    float ShareAt(Vec2 screenPoint) const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<Rect> handle;

    /// Keeps a handle that was taken off its centre from jumping.
    float grabOffset = 0;

    DESCRIBED(Slider);
};

} // namespace engine
