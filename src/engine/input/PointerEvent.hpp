#pragma once

#include "engine/input/Raycast.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

/// The gesture of one finger, in pixels from the lower left.
///
/// It is live: a Ref to it follows the finger, and what a handler writes here decides where the rest goes.
class PointerEvent final : public Object {
public:
    /// The node gets the remaining drag steps and the drag's end; the present target hears nothing more.
    /// It is not sent a begin-drag.
    void HandDragTo(Ref<Node> node);
    /// The wheel's turn as the distance by which two fingers would have moved apart.
    float WheelPinch() const;

    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches, during OnWheel.
    float wheel = 0;

    /// What is in front under the finger now, and what was at the press.
    RaycastHit currentRaycast;
    RaycastHit pressRaycast;
    /// Gets the release: the node that took the press, or else the one that would take the click.
    Ref<Node> pointerPress;
    /// The node that was hit by the press.
    Ref<Node> rawPointerPress;
    Ref<Node> pointerClick;
    Ref<Node> pointerDrag;

    bool dragging = false;
    bool eligibleForClick = false;
};

// A component takes part in touch by deriving from some of these. An event goes to the enabled handlers of
// the nearest node that has one, from the hit node upwards. A release sends up, then click or end-drag.

/// Hears a finger go down on the node.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the node that took the press, wherever the finger lifts, or as soon as another node drags it away.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// The finger lifted over the node that it pressed, and no drag began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Enter and exit go to the hit node and to all above it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

/// Hears the finger leave the node: it is over neither the node nor anything below it any more.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
    /// False for one that would pass the finger's coming and going on to no one.
    virtual bool HearsFinger() const { return true; }
};

/// The drag begins once the finger has left the place of the press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
    /// A finger went down that may come to drag this node.
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
};

/// Hears the mouse wheel turn over the node, on a desktop.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

} // namespace engine
