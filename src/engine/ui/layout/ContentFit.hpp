#pragma once

#include "engine/ui/layout/LayoutComponent.hpp"

namespace engine {

/// Sizes its rectangle to the text or the layout group on the same node.
class ContentFit : public LayoutComponent {
public:
    bool Fits(int axis) const { return axis == 0 ? width : height; }
    float Limit(int axis, float length) const { return Clamp(length, min[axis], max[axis]); }

private:
    bool width = false;
    bool height = false;
    Vec2 min{0};
    Vec2 max{1e6f};

    DESCRIBED(ContentFit);
};

} // namespace engine
