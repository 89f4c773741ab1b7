/*
 * Hands a drag over to another node and turns wheel notches into a pinch distance: 2 notches give
 * 72 pixels.
 */
#include "engine/input/PointerEvent.hpp"

namespace engine {

void PointerEvent::HandDragTo(Ref<Node> node) {
    pointerDrag = node;
    dragging = true;
    eligibleForClick = false;
}

float PointerEvent::WheelPinch() const {
    constexpr float pixelsPerNotch = 36;
    return wheel * pixelsPerNotch;
}

} // namespace engine
