#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Covers the hand's window and gives its taps to one thing, so that nothing else in there can be touched.
class TapRelay : public Component, public engine::IPointerClickHandler {
public:
    /// Without a target it steps aside.
    void SetTarget(Ref<engine::IPointerClickHandler> handler);

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    Ref<engine::IPointerClickHandler> target;

    DESCRIBED(TapRelay);
};

} // namespace trovelle
