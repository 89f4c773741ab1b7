/*
 * Draws a list of points as a strip of quads, three side by side for each segment, with
 * transparent outer edges that smooth the line. Draw turns the width into four offsets across the
 * line, and MitreAt gives the direction that they follow at each point.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

// Coinciding points give zero, since normalising a zero length would give NaN.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

} // namespace

DESCRIBE(LineRenderer, Drawable) {
    type.Field("points", &LineRenderer::points);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
    type.Field("loop", &LineRenderer::loop);
    type.Field("worldSpace", &LineRenderer::worldSpace);
}

// The sum of both normals over 1 plus their dot product: on a straight run 2n / 2 = n, and at a
// right angle (0,1) + (-1,0) over 1 has length 1.41. An open end has one zero normal, so the other
// passes unchanged.
Vec2 LineRenderer::MitreAt(size_t index) const {
    // Keeps the spike of a sharp bend to a few widths.
    constexpr float leastOpening = 0.25f;
    const size_t count = points.size();
    const Vec2 before =
        loop || index > 0 ? LeftOf(points[(index + count - 1) % count], points[index]) : Vec2(0);
    const Vec2 after =
        loop || index + 1 < count ? LeftOf(points[index], points[(index + 1) % count]) : Vec2(0);
    return (before + after) / std::max(1 + glm::dot(before, after), leastOpening);
}

void LineRenderer::Draw(Painter& painter) {
    if (points.size() < 2) {
        return;
    }
    // Must come before PixelsPerUnit is read, which depends on the transform.
    if (worldSpace) {
        painter.SetTransform(Matrix(1));
    }
    // Across the line lie a fringe of one pixel, the solid core, and another fringe.
    const float pixel = 1 / painter.PixelsPerUnit();
    // Half the solid width. With width 0.05 and pixel 0.02 it is 0.015, so the fringe runs from
    // 0.015 to 0.035 and is half clear at 0.025, half the width.
    const float core = std::max(width - pixel, 0.0f) / 2;
    const float offsets[] = {-core - pixel, -core, core, core + pixel};
    const Color colors[] = {color.WithAlpha(0), color, color, color.WithAlpha(0)};
    const size_t segments = loop ? points.size() : points.size() - 1;
    for (size_t from = 0; from < segments; ++from) {
        const size_t to = (from + 1) % points.size();
        const auto corner = [&](size_t index, int edge) {
            return Corner{points[index] + MitreAt(index) * offsets[edge], Vec2(0.5f), colors[edge]};
        };
        for (int edge = 0; edge < 3; ++edge) {
            painter.Polygon(*Picture::White(), std::array{corner(from, edge), corner(to, edge),
                                                          corner(to, edge + 1), corner(from, edge + 1)});
        }
    }
}

} // namespace engine
