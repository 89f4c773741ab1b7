#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Takes every pointer event of its node and raises it, for listeners that live elsewhere.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IDragHandler,
                     public IWheelHandler {
public:
    /// Drops the listeners that code has added.
    void Clear();

    void OnPointerDown(PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnPointerEnter(PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(PointerEvent& event) override { onPointerExit.Raise(event); }
    void OnBeginDrag(PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnWheel(PointerEvent& event) override { onWheel.Raise(event); }
    bool HearsFinger() const override { return onPointerEnter.IsHeard() || onPointerExit.IsHeard(); }

    AuthoredEvent<PointerEvent&> onPointerDown;
    AuthoredEvent<PointerEvent&> onPointerUp;
    AuthoredEvent<PointerEvent&> onPointerClick;
    AuthoredEvent<PointerEvent&> onPointerEnter;
    AuthoredEvent<PointerEvent&> onPointerExit;
    AuthoredEvent<PointerEvent&> onBeginDrag;
    AuthoredEvent<PointerEvent&> onDrag;
    AuthoredEvent<PointerEvent&> onEndDrag;
    AuthoredEvent<PointerEvent&> onWheel;
    /// Says that its listeners pass taps on to the hit behind it, which therefore counts as reachable.
    bool seeThrough = false;

    DESCRIBED(EventTrigger);
};

} // namespace engine
