#pragma once

#include "game/narrative/controllers/NInteractionControllerBase.hpp"

namespace trovelle {

/// The least that a character which takes touches needs: it keeps presses and drags from what lies behind it.
class BaseCharacterInteraction : public NInteractionControllerBase,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IDragHandler {
public:
    Ref<engine::Collider> Collision() const { return InteractionCollider(); }

    void OnPointerDown(engine::PointerEvent& /*event*/) override {}
    void OnPointerUp(engine::PointerEvent& /*event*/) override {}
    void OnDrag(engine::PointerEvent& /*event*/) override {}

    DESCRIBED(BaseCharacterInteraction);
};

} // namespace trovelle
