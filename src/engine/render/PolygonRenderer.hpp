#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Polygon.hpp"

namespace engine {

/// A polygon filled with a repeating picture, or with its colour alone: a floor, a wall, a lawn.
class PolygonRenderer : public Drawable, public PolygonShape {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    std::vector<Vec2> WorldPoints() const override;
    Ref<Picture> GetPicture() const { return picture; }
    void SetPicture(Ref<Picture> value) { picture = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// How many of the picture's pixels go along one pattern axis; the picture's own figure unless set.
    float PixelsPerUnit() const;
    /// Where the pattern's right and up point, in local units. Slanted axes lay it on a floor or a wall.
    void SetPatternAxes(Vec2 right, Vec2 up);

    /// Builds the mesh from the points now.
    void BakeMesh();
    /// From now on the mesh stays as it is, whatever becomes of the points: a shape that never changes costs
    /// nothing more once baked.
    void StopRegenerating() { regenerates = false; }
    bool Regenerates() const { return regenerates; }
    bool HasMesh() const { return mesh.has_value(); }

    Bounds LocalBounds() const override { return mesh ? mesh->bounds : BoundsOf(points); }
    /// Its smoothed edges reach a pixel beyond, but nothing is drawn while the outline is out of sight.
    std::optional<Bounds> CullingBounds() const override { return WorldBounds(); }
    void Draw(Painter& painter) override;
    void OnFieldsChanged() override;

private:
    struct Mesh;
    void SmoothEdges(Painter& painter, const Mesh& shape, const glm::mat2& toUv) const;
    /// The corners after the solid ones are clear; the bounds are theirs.
    void Fill(Painter& painter, std::span<const Vec2> convex, const Bounds& bounds, size_t solidCorners,
              const glm::mat2& toUv) const;
    /// From local units to the picture's repeats.
    glm::mat2 ToUv() const;

    std::vector<Vec2> points;
    Ref<Picture> picture;
    Color color;
    float pixelsPerUnit = 0;
    Vec2 patternRight{1, 0};
    Vec2 patternUp{0, 1};
    /// An edge of the outline that is neither level nor upright, which a fringe smooths.
    struct SlantedEdge {
        Vec2 from{0};
        Vec2 to{0};
        /// Of length 1, to the right of the way from `from` to `to`.
        Vec2 across{0};
        Bounds bounds;
    };
    /// The outline and its convex pieces, as they were when the mesh was built, with what drawing asks of
    /// them in every frame: a large ground has a hundred pieces and edges, most of them out of view.
    struct Mesh {
        std::vector<Vec2> outline;
        std::vector<std::vector<Vec2>> pieces;
        Bounds bounds;
        std::vector<Bounds> pieceBounds;
        std::vector<SlantedEdge> slanted;
        /// 1 where the outline turns anticlockwise, -1 where it turns clockwise.
        float turning = 1;
    };
    const Mesh& CurrentMesh();
    void Regenerate();

    std::optional<Mesh> mesh;
    bool regenerates = true;

    DESCRIBED(PolygonRenderer);
};

} // namespace engine
