/*
 * Keeps the camera's bounds as a polygon collider that is read and reshaped but switched off on
 * waking.
 */
#include "game/presentation/camera/CameraBoundsProvider.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"

namespace trovelle {

DESCRIBE(CameraBoundsProvider, Component) {
    type.Field("BoundsCollider", &CameraBoundsProvider::BoundsCollider).Required();
}

void CameraBoundsProvider::Awake() {
    // It is only a shape: nothing should touch it.
    BoundsCollider->SetEnabled(false);
}

engine::Bounds CameraBoundsProvider::Bounds() const {
    return BoundsCollider->WorldBounds();
}

void CameraBoundsProvider::SetBounds(engine::Bounds bounds) {
    const auto [low, high] = bounds;
    // Corners run round from the lower left: (0, 0) to (4, 3) gives (0, 0), (4, 0), (4, 3), (0,
    // 3).
    BoundsCollider->SetPoints({low, {high.x, low.y}, high, {low.x, high.y}});
}

} // namespace trovelle
