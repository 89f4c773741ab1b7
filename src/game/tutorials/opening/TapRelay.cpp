/*
 * Passes a click on to the current target, and keeps the component active only for as long as it
 * has one.
 */
#include "game/tutorials/opening/TapRelay.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(TapRelay, Component) {}

void TapRelay::SetTarget(Ref<engine::IPointerClickHandler> handler) {
    target = handler;
    SetActive(bool(handler));
}

void TapRelay::OnPointerClick(engine::PointerEvent& event) {
    if (target) {
        target->OnPointerClick(event);
    }
}

} // namespace trovelle
