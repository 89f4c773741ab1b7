/*
 * Draws the mask's shape through a Painter: the picture's rectangle when no points are set,
 * otherwise the polygon, cut into convex pieces.
 */
#include "engine/render/SpriteMask.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Polygon.hpp"

namespace engine {

DESCRIBE(SpriteMask, Component) {
    type.Field("picture", &SpriteMask::picture);
    type.Field("points", &SpriteMask::points);
    type.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

void SpriteMask::DrawShape(Painter& painter) const {
    if (points.empty() && picture) {
        painter.Rectangle(*picture, picture->LocalBounds(), Color::White());
    }
    for (const std::vector<Vec2>& piece : ConvexPieces(points)) {
        std::vector<Corner> corners;
        for (const Vec2 point : piece) {
            corners.push_back({point});
        }
        // The points bring no picture of their own, so the white one is passed.
        painter.Polygon(*Picture::White(), corners);
    }
}

} // namespace engine
