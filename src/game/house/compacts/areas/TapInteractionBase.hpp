#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Something in the world that answers a tap outside edit mode, and lets the player pan from it.
class TapInteractionBase : public Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IDragHandler {
public:
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent&) override { isDraging = false; }
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    virtual void OnDoInteraction() {}

private:
    bool isDraging = false;

    DESCRIBED(TapInteractionBase);
};

} // namespace trovelle
