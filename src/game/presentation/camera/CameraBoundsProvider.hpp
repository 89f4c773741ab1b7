#pragma once

#include "game/Common.hpp"

namespace engine {
class PolygonCollider;
} // namespace engine

namespace trovelle {

/// Holds the outline of all that the camera may show.
class CameraBoundsProvider : public Component {
public:
    Ref<engine::PolygonCollider> BoundsCollider;

    engine::Bounds Bounds() const;
    void SetBounds(engine::Bounds bounds);

private:
    void Awake() override;

    DESCRIBED(CameraBoundsProvider);
};

} // namespace trovelle
