#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

/// Something to tap. While it is not interactable it still keeps taps from what lies behind it.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// As a tap would: nothing happens unless it is interactable.
    void Click();
    void OnPointerClick(PointerEvent& /*event*/) override { Click(); }

    AuthoredEvent<> onClick;

    DESCRIBED(Button);
};

} // namespace engine
