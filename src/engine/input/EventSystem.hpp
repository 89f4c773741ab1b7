#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/Event.hpp"

namespace engine {

enum class PointerMessage { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag, Wheel };

/// Turns touches into calls of the handlers in PointerEvent.hpp, before each frame's updates.
class EventSystem {
public:
    /// Switching it off ends the running gestures without a click. Input can still be polled.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    /// Calls the node's own enabled handlers. False when it has none, or is empty.
    static bool Send(Ref<Node> node, PointerMessage message, PointerEvent& event);
    /// Sends to the nearest node that handles the message, from this one upwards, and gives that node.
    static Ref<Node> SendUpwards(Ref<Node> node, PointerMessage message, PointerEvent& event);
    /// The node to which SendUpwards would send.
    static Ref<Node> FindHandler(Ref<Node> node, PointerMessage message);
    /// The node that would take a tap on this one, or else a press or a drag.
    static Ref<Node> FindTouchHandler(Ref<Node> node);

    /// What a finger at this point would hit first; empty while the system is off.
    static Ref<Node> NodeAt(Vec2 screenPoint);
    /// The node that would take a tap there, or else a press or a drag. Looks behind a see-through
    /// EventTrigger.
    static Ref<Node> HandlerAt(Vec2 screenPoint);
    /// Whether a finger at this point would hit the node, something within it, or the control that it is part
    /// of.
    static bool Reaches(Vec2 screenPoint, Ref<Node> target);
    /// Every active node that handles a tap, a press or a drag, covered or not, in the tree's order.
    static std::vector<Ref<Node>> AllHandlers();

    /// Raised at every press before its handlers, also when it hits nothing: a text field ends its editing
    /// so.
    static Event<PointerEvent&>& OnAnyPress();
    /// How many pixels a finger moves before it drags.
    static float DragThreshold();
};

} // namespace engine
