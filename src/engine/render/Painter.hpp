#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.hpp"

namespace engine {

class Atlas;
class Batch;
class Picture;

/// A corner of a painted polygon. `uv` runs from 0 to 1 over the picture, from its lower left.
struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// How to read a picture whose alpha is a distance field: 0.5 at the edge, and more inside.
struct DistanceField {
    /// The length, in the painter's local units, over which alpha goes from 0 to 1.
    float range = 1;
    /// Moves the edge outwards by this many local units, for bold text and outlines.
    float grow = 0;
    /// Blurs the edge over this many local units, for shadows.
    float softness = 0;
};

/// Where and how one drawable is painted.
struct PaintSetting {
    Atlas& atlas;
    Batch& batch;
    // A world position times the scale, plus the offset, is a pixel of the target.
    Vec2 scale{1};
    Vec2 offset{0};
    /// In pixels.
    Bounds clip;
    Color tint;
    bool usesLightMap = false;
    /// In pixels. The pictures of what lies here but outside the clip are about to come into view, and are
    /// foreseen.
    std::optional<Bounds> reach;
    /// Below 1 when the view zooms in: what shows is also foreseen at this part of its density.
    float densityAhead = 1;
    /// When set, pictures show as their shape alone in this colour, at the alpha they would have, and soft
    /// edges such as shadows stay out of the shape. Painted so, they batch with all else.
    std::optional<Color> silhouette;
};

/// What a Drawable paints with, in its node's local units. The painter applies inherited alpha, clipping,
/// masks and light, drops what is out of view, and joins pictures and glyphs alike into shared batches.
class Painter {
public:
    static constexpr Bounds wholePicture{Vec2(0), Vec2(1)};

    Painter(const PaintSetting& setting, const Matrix& localToWorld);

    /// A rectangle whose min exceeds its max comes out mirrored.
    void Rectangle(const Picture& picture, const Bounds& area, Color color, const Bounds& uv = wholePicture);
    /// Nine-slice. `border` is the drawn width of the picture's margins (left, bottom, right, top); they
    /// shrink where they do not fit.
    void Sliced(const Picture& picture, const Bounds& area, Vec4 border, Color color);
    /// A convex polygon of at most 32 corners.
    void Polygon(const Picture& picture, std::span<const Corner> corners);
    /// The same, with the picture repeating where `uv` leaves 0 to 1.
    void Tiled(const Picture& picture, std::span<const Corner> corners);
    /// A glyph, whose picture is white with a distance field for alpha (see Picture::Create).
    void Glyph(const Picture& picture, const Bounds& area, Color color, const DistanceField& field);
    void Glyph(const Picture& picture, std::span<const Corner> corners, const DistanceField& field);

    /// Whether any of this area can show. Worth asking before much work.
    bool Sees(const Bounds& area) const;
    /// Whether any of this area can show or be foreseen. What is painted wholly outside it does nothing.
    bool Reaches(const Bounds& area) const;
    /// How many pixels a local unit covers.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // Both last until the end of this Draw.
    /// Replaces the node's world matrix.
    void SetTransform(const Matrix& localToWorld);
    /// Adds light instead of covering.
    void SetAdditive(bool value) { additive = value; }

private:
    struct Ink;
    class Shape;

    Vec2 ToPixels(Vec2 local) const { return xAxis * local.x + yAxis * local.y + origin; }
    Bounds PixelBounds(const Bounds& area) const;
    /// For what the clip left out.
    void ForeseeWithin(const Bounds& pixels, const Picture& picture, float texelsPerPixel) const;
    Shape ToPixels(std::span<const Corner> corners) const;
    Ink InkFor(const Picture& picture, float texelsPerPixel) const;
    void ClipAndEmit(const Ink& ink, Shape& shape);
    void Emit(const Ink& ink, const Shape& shape);

    const PaintSetting& setting;
    // From local units to pixels.
    Vec2 xAxis;
    Vec2 yAxis;
    Vec2 origin;
    float pixelsPerUnit = 1;
    bool additive = false;
};

/// The corners of a rectangle, anticlockwise from its min.
std::array<Corner, 4> CornersOf(const Bounds& area, Color color, const Bounds& uv = Painter::wholePicture);

} // namespace engine
