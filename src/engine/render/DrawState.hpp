#pragma once

#include "engine/render/Sortable.hpp"

namespace engine {

class Drawable;

/// What the world positions of a node mean.
enum class DrawSpace {
    World,
    /// World units, on a canvas that keeps itself in front of the main camera. No other camera sees it.
    Camera,
    /// Screen pixels. It is drawn over everything else, and needs no camera.
    Overlay,
};

/// What a node inherits from those above it when it is drawn or touched.
struct DrawState {
    static constexpr float far = 1e9f;

    float alpha = 1;
    /// In world positions.
    Bounds clip{Vec2(-far), Vec2(far)};
    /// Where set, only what lies on this drawable's opaque part shows.
    Drawable* shape = nullptr;
    DrawSpace space = DrawSpace::World;
    bool onCanvas = false;

    void ClipTo(const Bounds& bounds) {
        clip = {glm::max(clip.min, bounds.min), glm::min(clip.max, bounds.max)};
    }
};

/// A component that, while enabled, fades or clips its own node and all below it.
class DrawModifier {
public:
    virtual ~DrawModifier() = default;
    virtual void Modify(DrawState& state) = 0;

private:
    friend class DrawOrder;

    /// Where the drawing order last kept it, so that a change to it can be followed without a search.
    int drawSlot = -1;
};

/// What drawing knows of a canvas. Its contents are unlit, sort as one thing, and are hidden while it is
/// disabled. Among them, graphics keep the tree's order; sprites between two graphics sort among themselves.
class SortedCanvas : public Sortable {
public:
    /// Asked only of the outermost canvas.
    virtual DrawSpace Space() const = 0;
    /// Whether a nested canvas leaves the order and clipping of those around it, and sorts beside the
    /// outermost.
    virtual bool OverridesSorting() const = 0;

    DESCRIBED(SortedCanvas);
};

} // namespace engine
