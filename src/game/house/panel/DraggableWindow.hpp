#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

class DecorationPopupResize;

/// The handle of the decoration panel's small form: after a press and hold, the panel follows the finger
/// within its parent.
class DraggableWindow : public Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;

private:
    Task<> WaitForHold(Vec2 screenPoint);
    engine::Rect& Area() const;

    Ref<engine::Rect> window;
    Ref<DecorationPopupResize> decoPopupResize;
    /// In seconds.
    float holdThreshold = 0.5f;
    float alphaInContainer = 1;

    engine::Routine hold;
    /// From the finger to the window, once the hold is over.
    std::optional<Vec2> pointerOffset;

    DESCRIBED(DraggableWindow);
};

} // namespace trovelle
