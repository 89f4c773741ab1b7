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

    Bounds LocalBounds() const override { return BoundsOf(mesh ? mesh->outline : points); }
    /// Its smoothed edges reach a pixel beyond, but nothing is drawn while the outline is out of sight.
    std::optional<Bounds> CullingBounds() const override { return WorldBounds(); }
    void Draw(Painter& painter) override;
    void OnFieldsChanged() override;

private:
    void SmoothEdges(Painter& painter, std::span<const Vec2> outline, const glm::mat2& toUv) const;
    /// The corners after the solid ones are clear.
    void Fill(Painter& painter, std::span<const Vec2> convex, size_t solidCorners,
              const glm::mat2& toUv) const;
    /// From local units to the picture's repeats.
    glm::mat2 ToUv() const;

    std::vector<Vec2> points;
    Ref<Picture> picture;
    Color color;
    float pixelsPerUnit = 0;
    Vec2 patternRight{1, 0};
    Vec2 patternUp{0, 1};
    /// The outline and its convex pieces, as they were when the mesh was built.
    struct Mesh {
        std::vector<Vec2> outline;
        std::vector<std::vector<Vec2>> pieces;
    };
    const Mesh& CurrentMesh();
    void Regenerate();

    std::optional<Mesh> mesh;
    bool regenerates = true;

    DESCRIBED(PolygonRenderer);
};

} // namespace engine
