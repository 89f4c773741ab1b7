#pragma once

#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// Lets a room's sign spring up as it comes into the camera's view, and fold away as it leaves.
class UnlockRoomCanvasController : public Component {
private:
    void OnEnable() override { inView = false; }
    void LateUpdate() override;

    Ref<engine::Animator> anim;
    /// How far the sign reaches from its node, in world units.
    float reach = 1;

    bool inView = false;

    DESCRIBED(UnlockRoomCanvasController);
};

} // namespace trovelle
