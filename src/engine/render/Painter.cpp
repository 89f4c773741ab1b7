#include "engine/render/Painter.hpp"

#include "engine/render/gl/Atlas.hpp"
#include "engine/render/gl/Batch.hpp"

namespace engine {
namespace {

/// Read from a texel's alpha, a silhouette's coverage rises steeply over its middle.
constexpr Vec2 silhouetteRamp{2.5f, -1.25f};

/// A corner's colour as a vertex holds it: tinted and multiplied by its alpha, or the silhouette's.
Pixel Packed(const PaintSetting& setting, bool additive, Color cornerColor) {
    const Color color = cornerColor * setting.tint;
    const float alpha = Clamp01(color.a);
    if (setting.silhouette) {
        // The shape takes the alpha that the picture would have; added light has none to give it.
        const Color shape = *setting.silhouette;
        const float cover = additive ? 0 : Clamp01(shape.a) * alpha;
        return Pixel::From({shape.r * cover, shape.g * cover, shape.b * cover, cover});
    }
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

} // namespace

/// A picture as it lies in the atlas, and how its texels are read.
struct Painter::Ink {
    Picture::Placement placement;
    Vec2 ramp{1, 0};
};

/// A convex polygon in pixels, kept on the stack, that can be cut along its positions or its uv.
class Painter::Shape {
public:
    using Coordinate = Vec2 Corner::*;

    Shape() {}
    // Only the corners in use are copied, not all that there is room for.
    Shape(const Shape& other) : count(other.count) { std::copy_n(other.corners, count, corners); }
    Shape& operator=(const Shape& other) {
        count = other.count;
        std::copy_n(other.corners, count, corners);
        return *this;
    }

    void Add(const Corner& corner) {
        if (count == capacity) {
            throw std::length_error("A painted polygon has too many corners");
        }
        corners[count++] = corner;
    }
    std::span<const Corner> Corners() const { return {corners, count}; }
    std::span<Corner> Corners() { return {corners, count}; }

    Bounds Extent(Coordinate coordinate) const {
        Bounds extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Corner& corner : Corners()) {
            extent = {glm::min(extent.min, corner.*coordinate), glm::max(extent.max, corner.*coordinate)};
        }
        return extent;
    }

    float Area(Coordinate coordinate) const {
        float doubled = 0;
        for (size_t index = 2; index < count; ++index) {
            const Vec2 a = corners[index - 1].*coordinate - corners[0].*coordinate;
            const Vec2 b = corners[index].*coordinate - corners[0].*coordinate;
            doubled += a.x * b.y - a.y * b.x;
        }
        return std::abs(doubled) / 2;
    }

    float TexelsPerPixel(const Picture& picture) const {
        const Vec2 texels = picture.PixelSize();
        return std::sqrt(Area(&Corner::uv) * texels.x * texels.y / Area(&Corner::position));
    }

    /// The part between two values along one axis.
    Shape Band(Coordinate coordinate, int axis, float low, float high) const {
        return Side(coordinate, axis, low, 1).Side(coordinate, axis, high, -1);
    }

    /// Cuts it along one axis: gives the part up to the value and keeps the part from it, each corner where
    /// an edge crosses worked out once, from the edge's lower end, for both parts.
    Shape CutBelow(Coordinate coordinate, int axis, float limit) {
        Shape below;
        Shape above;
        for (size_t index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[index + 1 == count ? 0 : index + 1];
            const float fromDepth = (from.*coordinate)[axis] - limit;
            const float toDepth = (to.*coordinate)[axis] - limit;
            if (fromDepth <= 0) {
                below.Add(from);
            }
            if (fromDepth >= 0) {
                above.Add(from);
            }
            if ((fromDepth < 0 && toDepth > 0) || (fromDepth > 0 && toDepth < 0)) {
                const bool rising = fromDepth < 0;
                const float lowDepth = rising ? fromDepth : toDepth;
                const float highDepth = rising ? toDepth : fromDepth;
                const Corner cut =
                    Between(rising ? from : to, rising ? to : from, lowDepth / (lowDepth - highDepth));
                below.Add(cut);
                above.Add(cut);
            }
        }
        *this = above;
        return below;
    }

    /// False when nothing is left.
    bool Clip(const Bounds& clip) {
        const Bounds extent = Extent(&Corner::position);
        if (!extent.Overlaps(clip)) {
            return false;
        }
        for (const int axis : {0, 1}) {
            if (extent.min[axis] < clip.min[axis] || extent.max[axis] > clip.max[axis]) {
                *this = Band(&Corner::position, axis, clip.min[axis], clip.max[axis]);
            }
        }
        return count >= 3;
    }

private:
    static constexpr size_t capacity = 40;

    Shape Side(Coordinate coordinate, int axis, float limit, float sign) const {
        Shape kept;
        for (size_t index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[index + 1 == count ? 0 : index + 1];
            const float fromDepth = ((from.*coordinate)[axis] - limit) * sign;
            const float toDepth = ((to.*coordinate)[axis] - limit) * sign;
            if (fromDepth >= 0) {
                kept.Add(from);
            }
            // Always cutting from the inner end gives two shapes that share an edge the very same point.
            if (fromDepth > 0 && toDepth < 0) {
                kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
            } else if (fromDepth < 0 && toDepth > 0) {
                kept.Add(Between(to, from, toDepth / (toDepth - fromDepth)));
            }
        }
        return kept;
    }

    static Corner Between(const Corner& from, const Corner& to, float t) {
        return {LerpUnclamped(from.position, to.position, t), LerpUnclamped(from.uv, to.uv, t),
                LerpUnclamped(from.color, to.color, t)};
    }

    size_t count = 0;
    // The union spares every sprite the initialising of corners that it will not use.
    union {
        Corner corners[capacity];
    };
};

std::array<Corner, 4> CornersOf(const Bounds& area, Color color, const Bounds& uv) {
    return {{{area.min, uv.min, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
             {area.max, uv.max, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}

Painter::Painter(const PaintSetting& setting, const Matrix& localToWorld) : setting(setting) {
    SetTransform(localToWorld);
}

void Painter::SetTransform(const Matrix& localToWorld) {
    xAxis = Vec2(localToWorld[0]) * setting.scale;
    yAxis = Vec2(localToWorld[1]) * setting.scale;
    origin = Vec2(localToWorld[3]) * setting.scale + setting.offset;
    pixelsPerUnit = std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis)));
}

Bounds Painter::PixelBounds(const Bounds& area) const {
    const Vec2 centre = ToPixels(area.Center());
    const Vec2 size = area.Size();
    const Vec2 half = (glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y)) / 2.0f;
    return {centre - half, centre + half};
}

bool Painter::Sees(const Bounds& area) const {
    return setting.clip.Overlaps(PixelBounds(area));
}

bool Painter::Reaches(const Bounds& area) const {
    // A pixel more, so that rounding never passes by what touches the edge.
    constexpr float slack = 1;
    const Bounds pixels = PixelBounds(area);
    const Bounds widened{pixels.min - slack, pixels.max + slack};
    return setting.clip.Overlaps(widened) || (setting.reach && setting.reach->Overlaps(widened));
}

void Painter::ForeseeWithin(const Bounds& pixels, const Picture& picture, float texelsPerPixel) const {
    if (setting.reach && setting.reach->Overlaps(pixels)) {
        setting.atlas.Foresee(picture, texelsPerPixel);
    }
}

void Painter::Rectangle(const Picture& picture, const Bounds& area, Color color, const Bounds& uv) {
    if (color.a <= 0) {
        return;
    }
    const Vec2 density = glm::abs(uv.Size() * Vec2(picture.PixelSize()) / area.Size()) / pixelsPerUnit;
    const Bounds pixels = PixelBounds(area);
    if (!setting.clip.Overlaps(pixels)) {
        ForeseeWithin(pixels, picture, std::min(density.x, density.y));
        return;
    }
    Shape shape = ToPixels(CornersOf(area, color, uv));
    ClipAndEmit(InkFor(picture, std::min(density.x, density.y)), shape);
}

void Painter::Sliced(const Picture& picture, const Bounds& area, Vec4 border, Color color) {
    if (color.a <= 0) {
        return;
    }
    const Vec2 margins(border.x + border.z, border.y + border.w);
    const Vec2 room = glm::abs(area.Size()) / glm::max(margins, 1e-6f);
    // Both axes shrink alike, so that round corners stay round.
    border *= std::min({room.x, room.y, 1.0f});
    const Vec4 texels = picture.Border();
    const float drawnPixels = glm::dot(border, Vec4(1)) * pixelsPerUnit;
    const float texelsPerPixel = drawnPixels > 0 ? glm::dot(texels, Vec4(1)) / drawnPixels : 1;
    const Bounds pixels = PixelBounds(area);
    if (!setting.clip.Overlaps(pixels)) {
        ForeseeWithin(pixels, picture, texelsPerPixel);
        return;
    }
    const Vec2 direction = glm::sign(area.Size());
    const Vec2 size = picture.PixelSize();
    const Vec2 at[] = {area.min, area.min + Vec2(border.x, border.y) * direction,
                       area.max - Vec2(border.z, border.w) * direction, area.max};
    const Vec2 uv[] = {Vec2(0), Vec2(texels.x, texels.y) / size, 1.0f - Vec2(texels.z, texels.w) / size,
                       Vec2(1)};
    const Ink ink = InkFor(picture, texelsPerPixel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Bounds cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            const Bounds cellUv{{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
            if (cell.Size().x != 0 && cell.Size().y != 0) {
                Shape shape = ToPixels(CornersOf(cell, color, cellUv));
                ClipAndEmit(ink, shape);
            }
        }
    }
}

void Painter::Polygon(const Picture& picture, std::span<const Corner> corners) {
    Shape shape = ToPixels(corners);
    const float density = shape.TexelsPerPixel(picture);
    const Bounds pixels = shape.Extent(&Corner::position);
    if (shape.Clip(setting.clip)) {
        Emit(InkFor(picture, density), shape);
    } else {
        ForeseeWithin(pixels, picture, density);
    }
}

// An atlas cannot wrap, so the polygon is cut into one piece for each repeat that is in view.
void Painter::Tiled(const Picture& picture, std::span<const Corner> corners) {
    constexpr float mostTiles = 100'000;
    Shape shape = ToPixels(corners);
    const float density = shape.TexelsPerPixel(picture);
    const Bounds pixels = shape.Extent(&Corner::position);
    if (!shape.Clip(setting.clip)) {
        ForeseeWithin(pixels, picture, density);
        return;
    }
    const Bounds repeats = shape.Extent(&Corner::uv);
    const Vec2 tiles = repeats.Size() + 1.0f;
    if (!(tiles.x * tiles.y < mostTiles)) {
        return;
    }
    const Ink ink = InkFor(picture, density);
    // Rows are cut off the rest one by one, and tiles off the row, each cut made once.
    Shape rest = shape;
    for (auto v = static_cast<int64_t>(std::floor(repeats.min.y)); v < repeats.max.y; ++v) {
        Shape row = rest.CutBelow(&Corner::uv, 1, static_cast<float>(v + 1));
        if (row.Corners().empty()) {
            continue;
        }
        const Bounds across = row.Extent(&Corner::uv);
        for (auto u = static_cast<int64_t>(std::floor(across.min.x)); u < across.max.x; ++u) {
            Shape tile = row.CutBelow(&Corner::uv, 0, static_cast<float>(u + 1));
            for (Corner& corner : tile.Corners()) {
                corner.uv -= Vec2(u, v);
            }
            Emit(ink, tile);
        }
    }
}

void Painter::Glyph(const Picture& picture, const Bounds& area, Color color, const DistanceField& field) {
    Glyph(picture, CornersOf(area, color), field);
}

// The shader turns distance into coverage with one multiplication and one addition, worked out here.
void Painter::Glyph(const Picture& picture, std::span<const Corner> corners, const DistanceField& field) {
    Shape shape = ToPixels(corners);
    if (!shape.Clip(setting.clip)) {
        return;
    }
    const float edgeWidth = std::max(1 / pixelsPerUnit, field.softness);
    const float slope = field.range / edgeWidth;
    // The field's far outside must stay clear, or the glyph's whole rectangle would show.
    const float bias = std::min(0.5f + field.grow / edgeWidth - slope / 2, 0.0f);
    Emit({setting.atlas.Place(picture, 1), {slope, bias}}, shape);
}

Painter::Shape Painter::ToPixels(std::span<const Corner> corners) const {
    Shape shape;
    for (const Corner& corner : corners) {
        shape.Add({ToPixels(corner.position), corner.uv, corner.color});
    }
    return shape;
}

Painter::Ink Painter::InkFor(const Picture& picture, float texelsPerPixel) const {
    if (setting.densityAhead < 1) {
        setting.atlas.Foresee(picture, texelsPerPixel * setting.densityAhead);
    }
    return {setting.atlas.Place(picture, texelsPerPixel)};
}

void Painter::ClipAndEmit(const Ink& ink, Shape& shape) {
    if (shape.Clip(setting.clip)) {
        Emit(ink, shape);
    }
}

void Painter::Emit(const Ink& ink, const Shape& shape) {
    const std::span<const Corner> corners = shape.Corners();
    if (corners.size() < 3) {
        return;
    }
    Vertex* vertex = setting.batch.AddPolygon(ink.placement.texture, corners.size());
    // The silhouette's ramp follows the ink's own, which a glyph needs to turn its distance into coverage.
    const Vec2 ramp = setting.silhouette ? ink.ramp * silhouetteRamp.x + Vec2(0, silhouetteRamp.y) : ink.ramp;
    const Vec4 reading(ramp, setting.usesLightMap ? 1.0f : 0.0f, setting.silhouette ? 1.0f : 0.0f);
    const Color* lastColor = nullptr;
    Pixel packed;
    for (const Corner& corner : corners) {
        if (!lastColor || corner.color != *lastColor) {
            packed = Packed(setting, additive, corner.color);
            lastColor = &corner.color;
        }
        *vertex++ = {corner.position,
                     Vec3(ink.placement.uvOrigin + corner.uv * ink.placement.uvSize, ink.placement.layer),
                     packed, reading};
    }
}

} // namespace engine
