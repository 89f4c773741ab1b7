#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Swipes a strip of pages sideways, and snaps it to a page when it is let go.
class UIDragger : public Component, public engine::IDragHandler {
public:
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    /// Turns a page as a swipe would, whatever the limits.
    void FakeSwipe(float delta);
    void FakeSwipeLeft();
    void FakeSwipeRight();
    void ResetContent();

private:
    void Awake() override;
    void Update() override;
    float StripX() const;
    void SetStripX(float x);
    float PageAfter(float x, bool movedRight, float lastDelta) const;

    Ref<Node> DragTarget;
    float MinX = -1;
    float MaxX = -1;
    /// The width of a page.
    float DeltaLimit = 1000;
    float DragResistance = 1;
    /// Switches the two limits off.
    bool Looped = true;

    bool isDragging = false;
    float pointerStartX = 0;
    float stripStartX = 0;
    float snapFromX = 0;
    float snapToX = 0;
    double snapStartTime = 0;

    DESCRIBED(UIDragger);
};

} // namespace trovelle
