#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Rect;

/// Lets a finger or the wheel move content behind a viewport. It glides on after a flick and springs back at
/// its ends. The viewport is the content's parent and does the clipping, with a RectClip.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    Ref<Rect> Content() const { return content; }
    void SetContent(Ref<Rect> value);
    Rect& Viewport() const;
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }

    /// (0, 0) shows the content's lower left and (1, 1) its upper right: a list's top is y = 1.
    Vec2 NormalizedPosition() const;
    // These stop a glide, and first bring the layout up to date.
    void SetHorizontalNormalizedPosition(float share) { SetNormalizedPosition(0, share); }
    void SetVerticalNormalizedPosition(float share) { SetNormalizedPosition(1, share); }
    /// To the upper left.
    void ScrollToStart();
    /// Brings a node of the content as near to the middle as the ends allow.
    void ScrollTo(Ref<Node> item);

    /// In the viewport's units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const;

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    /// With the normalised position, in every frame in which the content has moved.
    AuthoredEvent<Vec2> onValueChanged;

private:
    void LateUpdate() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Bounds InViewport(const Rect& rect) const;
    /// The values of the content's `at` that keep the viewport covered.
    Bounds Limits() const;
    void SetNormalizedPosition(int axis, float share);
    void MoveWithinLimits(Vec2 at);
    bool PassToOuterView(PointerEvent& event);
    float Coast(int axis, float at, float limit, float seconds);

    Ref<Rect> content;
    Ref<Rect> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether a finger can pull it past its ends.
    bool elastic = true;
    /// The share of its speed that a glide keeps after a second.
    float decelerationRate = 0.135f;

    Ref<PointerEvent> drag;
    Ref<Node> dragReceiver;
    Vec2 fingerAtGrab{0};
    Vec2 contentAtGrab{0};
    Vec2 velocity{0};
    Vec2 lastAt{0};

    DESCRIBED(ScrollView);
};

} // namespace engine
