#pragma once

#include "engine/input/Raycast.hpp"
#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

/// An overlay with its own sorting that catches every touch, except those on its targets.
class OverlayRaycastFilterController : public Component, public engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
    /// An empty one closes all holes.
    void SetSingleTarget(Ref<engine::Rect> target) { passThroughTargets = {target}; }

    std::vector<Ref<engine::Rect>> passThroughTargets;
    /// It does not widen the holes, but at zero there are none.
    Vec2 holePadding{8};

private:
    void Awake() override;

    DESCRIBED(OverlayRaycastFilterController);
};

} // namespace trovelle
