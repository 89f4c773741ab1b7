/*
 * Fills a polygon with a tiled picture or a flat colour. The points are cut once into convex
 * pieces, kept in a mesh with the bounds of each; Draw builds the mesh if there is none, fills the
 * pieces within reach and then lays a fading fringe along the slanted edges. New points drop the
 * mesh, unless regenerating was stopped. Colour, picture and pattern axes are not part of it, and
 * can change without a new cut.
 */
#include "engine/render/PolygonRenderer.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Painter.hpp"

namespace engine {

DESCRIBE(PolygonRenderer, Drawable) {
    type.Field("points", &PolygonRenderer::points);
    type.Field("picture", &PolygonRenderer::picture);
    type.Field("color", &PolygonRenderer::color);
    type.Field("pixelsPerUnit", &PolygonRenderer::pixelsPerUnit);
    type.Field("patternRight", &PolygonRenderer::patternRight);
    type.Field("patternUp", &PolygonRenderer::patternUp);
}

void PolygonRenderer::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Regenerate();
}

void PolygonRenderer::OnFieldsChanged() {
    Regenerate();
    Drawable::OnFieldsChanged();
}

void PolygonRenderer::Regenerate() {
    // Only drops the mesh; the next Draw that is within reach builds it again. Where regenerating
    // stopped before there was a mesh, the first such Draw still builds one.
    if (regenerates) {
        mesh.reset();
    }
}

void PolygonRenderer::BakeMesh() {
    Mesh baked{.outline = points, .pieces = ConvexPieces(points), .bounds = BoundsOf(points)};
    for (const std::vector<Vec2>& piece : baked.pieces) {
        baked.pieceBounds.push_back(BoundsOf(piece));
    }
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[(index + 1) % points.size()];
        // Both coordinates must differ, so repeated points are left out too, and normalize never
        // gets a zero vector.
        if (from.x != to.x && from.y != to.y) {
            // From (0, 0) to (3, 4) this is (4, -3) / 5 = (0.8, -0.6), to the right of the way.
            const Vec2 across = glm::normalize(Vec2(to.y - from.y, from.x - to.x));
            baked.slanted.push_back({from, to, across, {glm::min(from, to), glm::max(from, to)}});
        }
    }
    // The right of an edge is outside an anticlockwise outline and inside a clockwise one, so this
    // sign turns the fringe outwards. It is never 0, even for an outline without area.
    baked.turning = std::copysign(1.0f, SignedArea(points));
    mesh = std::move(baked);
}

const PolygonRenderer::Mesh& PolygonRenderer::CurrentMesh() {
    if (!mesh) {
        BakeMesh();
    }
    return *mesh;
}

std::vector<Vec2> PolygonRenderer::WorldPoints() const {
    std::vector<Vec2> world;
    for (const Vec2 point : points) {
        world.push_back(GetNode().LocalToWorld(Vec3(point, 0)));
    }
    return world;
}

float PolygonRenderer::PixelsPerUnit() const {
    // Zero or less leaves the choice to the picture.
    if (pixelsPerUnit > 0) {
        return pixelsPerUnit;
    }
    return picture ? picture->PixelsPerUnit() : Picture::defaultPixelsPerUnit;
}

void PolygonRenderer::SetPatternAxes(Vec2 right, Vec2 up) {
    patternRight = right;
    patternUp = up;
}

// A ground, wall or floor just beyond the screen's edge reads its pattern ahead, as a sprite does, rather
// than in the frame that a pan brings it into view.
void PolygonRenderer::Draw(Painter& painter) {
    // Returns before CurrentMesh, so a polygon that has not yet come within reach is not cut into
    // pieces.
    if (color.a <= 0 || !painter.Reaches(LocalBounds())) {
        return;
    }
    const Mesh& shape = CurrentMesh();
    const glm::mat2 toUv = ToUv();
    for (size_t index = 0; index < shape.pieces.size(); ++index) {
        Fill(painter, shape.pieces[index], shape.pieceBounds[index], shape.pieces[index].size(), toUv);
    }
    SmoothEdges(painter, shape, toUv);
}

glm::mat2 PolygonRenderer::ToUv() const {
    const Vec2 repeat = picture ? Vec2(picture->PixelSize()) / PixelsPerUnit() : Vec2(1);
    // The columns are one repeat along each axis, and the inverse counts repeats: 200 pixels at
    // 100 per unit span 2 units, so x = 3 gives 1.5. The axes must not be parallel, or there is no
    // inverse.
    return glm::inverse(glm::mat2(patternRight * repeat.x, patternUp * repeat.y));
}

// A fringe one pixel wide, fading outwards, hides the steps of a slanted edge.
void PolygonRenderer::SmoothEdges(Painter& painter, const Mesh& shape, const glm::mat2& toUv) const {
    // One pixel in world units, signed: at 50 pixels per unit, 0.02 or -0.02.
    const float outwards = shape.turning / painter.PixelsPerUnit();
    for (const SlantedEdge& edge : shape.slanted) {
        const Vec2 fringe = edge.across * outwards;
        const Bounds bounds{glm::min(edge.bounds.min, edge.bounds.min + fringe),
                            glm::max(edge.bounds.max, edge.bounds.max + fringe)};
        // The two corners on the edge come first, because Fill takes the first two as solid and
        // makes the rest clear.
        Fill(painter, std::array{edge.to, edge.from, edge.from + fringe, edge.to + fringe}, bounds, 2, toUv);
    }
}

// A large ground has a hundred pieces and edges, and most of them lie out of view.
void PolygonRenderer::Fill(Painter& painter, std::span<const Vec2> convex, const Bounds& bounds,
                           size_t solidCorners, const glm::mat2& toUv) const {
    if (!painter.Reaches(bounds)) {
        return;
    }
    // Pieces have few corners, and so are spared finding room for them elsewhere.
    constexpr size_t fewCorners = 16;
    // ConvexPieces keeps to 16 corners and a fringe has 4, so both fit here; the vector then stays
    // empty and allocates nothing.
    std::array<Corner, fewCorners> few;
    std::vector<Corner> many(convex.size() > fewCorners ? convex.size() : 0);
    const std::span<Corner> corners = many.empty() ? std::span(few).first(convex.size()) : std::span(many);
    for (size_t index = 0; index < convex.size(); ++index) {
        const Vec2 point = convex[index];
        const bool solid = index < solidCorners;
        // Clear corners keep the colour and lose only the alpha, so the fringe fades without
        // changing hue. Without a picture, every corner takes the middle of the white one.
        corners[index] = {point, picture ? toUv * point : Vec2(0.5f), solid ? color : color.WithAlpha(0)};
    }
    if (picture) {
        painter.Tiled(*picture, corners);
    } else {
        painter.Polygon(*Picture::White(), corners);
    }
}

} // namespace engine
