/*
 * Lets the mini panel be carried after a hold. A press starts a timer, the end of the timer stores
 * the offset from finger to window, and drags are ignored until that offset exists. Release stops
 * the timer and clears the offset.
 */
#include "game/house/panel/DraggableWindow.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "game/house/panel/DecorationPopupResize.hpp"

namespace trovelle {

DESCRIBE(DraggableWindow, Component) {
    type.Field("window", &DraggableWindow::window).Required();
    type.Field("decoPopupResize", &DraggableWindow::decoPopupResize).Required();
    type.Field("holdThreshold", &DraggableWindow::holdThreshold);
    type.Field("alphaInContainer", &DraggableWindow::alphaInContainer);
}

engine::Rect& DraggableWindow::Area() const {
    return engine::Rect::Of(*window->GetNode().Parent());
}

void DraggableWindow::OnPointerDown(engine::PointerEvent& event) {
    hold.Stop();
    if (decoPopupResize->IsMini()) {
        hold = StartRoutine(WaitForHold(event.position));
    }
}

Task<> DraggableWindow::WaitForHold(Vec2 screenPoint) {
    if (holdThreshold > 0) {
        co_await engine::Seconds(holdThreshold);
    }
    // The point is that of the press, so finger travel during the hold is made up at the first
    // drag.
    pointerOffset = Vec2(window->GetNode().LocalPosition()) - Area().ScreenToLocal(screenPoint);
    decoPopupResize->SetAlphaInContainer(alphaInContainer);
}

void DraggableWindow::OnPointerUp(engine::PointerEvent&) {
    hold.Stop();
    pointerOffset.reset();
    decoPopupResize->SetAlphaInContainer(1);
}

void DraggableWindow::OnDrag(engine::PointerEvent& event) {
    if (!pointerOffset) {
        return;
    }
    const engine::Bounds area = Area().LocalBounds();
    const engine::Bounds own = window->LocalBounds();
    const Vec2 wanted = Area().ScreenToLocal(event.position) + *pointerOffset;
    // A parent from -500 to 500 and a window from -200 to 200 allow positions from -300 to 300.
    window->GetNode().SetLocalPosition(glm::clamp(wanted, area.min - own.min, area.max - own.max));
}

} // namespace trovelle
