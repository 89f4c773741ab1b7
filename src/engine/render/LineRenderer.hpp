#pragma once

#include <vector>

#include "engine/render/Drawable.hpp"

namespace engine {

/// A smooth-edged line through a list of points.
class LineRenderer : public Drawable {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    void SetWidth(float value) { width = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetLoop(bool value) { loop = value; }
    /// Whether the points are world positions rather than local ones.
    void SetWorldSpace(bool value) { worldSpace = value; }

    void Draw(Painter& painter) override;

private:
    /// The offset from a point to the line's left edge, for a half width of one.
    Vec2 MitreAt(size_t index) const;

    std::vector<Vec2> points;
    float width = 0.05f;
    Color color;
    bool loop = false;
    bool worldSpace = false;

    DESCRIBED(LineRenderer);
};

} // namespace engine
