#pragma once

#include "game/Common.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace trovelle {

/// Keeps a bubble of the world that asks for a tap, such as the one over a piece that is ready to be
/// unlocked, where the player can see and tap it: out from under the HUD and within the screen. Its collider
/// tells where it is, since what it draws bobs. It moves the shortest way out, and only when that way
/// changes.
class BubbleInView : public Component {
private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void MoveBy(Vec2 worldShift);

    Ref<engine::Collider> area;
    Vec3 home{0};
    /// How far it stands from its place now, in units of the world.
    Vec2 shift{0};

    DESCRIBED(BubbleInView);
};

} // namespace trovelle
