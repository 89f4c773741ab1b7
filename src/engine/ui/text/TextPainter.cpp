/*
 * Paints the glyphs of a placed layout from distance field pictures that are made on demand and
 * kept for all painters. Each glyph gets a pose from its style and effects, the pose gives four
 * corners, and these go to the Painter. Layers land in the order of the calls, so PaintBehind
 * belongs before PaintFace. The painter refers to the layout's own glyphs, so the layout must
 * outlive it and must not be placed anew meanwhile.
 */
#include "engine/ui/text/TextPainter.hpp"

#include "engine/base/Global.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

// In ems.
constexpr float boldGrowth = 0.022f;
// The height above the baseline about which letters turn, lean and grow.
constexpr float middleHeight = 0.35f;
constexpr float underlineTop = -0.1f;
constexpr float underlineBottom = -0.17f;
constexpr float pictureSide = 1.2f;
/// Any more and the edge of the distance field would show.
constexpr float greatestGrowth = Font::fieldReach * 0.85f;

constexpr float italicShear = 0.2f;

struct GlyphPicture {
    // Null for a glyph that has no distances, which PaintLetter then passes over.
    Ref<Picture> picture;
    Bounds box;
};

GlyphPicture MakePicture(GlyphId id) {
    const GlyphField field = Font::Rasterize(id);
    if (field.distances.empty()) {
        return {};
    }
    Bitmap bitmap(field.size);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            // The distance goes into alpha over plain white, which leaves the colour to the
            // corners. Rows are turned upside down: with three rows, row 0 reads row 2.
            bitmap.At(x, y) = {255, 255, 255, field.distances[(field.size.y - 1 - y) * field.size.x + x]};
        }
    }
    return {Picture::Create(std::move(bitmap)), field.box};
}

const GlyphPicture& PictureOf(GlyphId id) {
    static Global<std::unordered_map<uint32_t, GlyphPicture>> made;
    // Face and index share one key, so the index must stay below 65536: face 1 with index 5 gives
    // 65541. Glyphs without a picture are remembered too and not rasterized again.
    const auto [entry, isNew] = made->try_emplace(id.face << 16 | id.index);
    if (isNew) {
        entry->second = MakePicture(id);
    }
    return entry->second;
}

/// The corners of a box that is given in ems about the glyph's pen.
std::array<Corner, 4> CornersOf(const TextLayout::PlacedGlyph& glyph, Bounds box, const GlyphPose& pose) {
    // Both lengths are in the same units, so dividing by the size gives ems.
    const Vec2 middle(glyph.advance / glyph.size / 2, middleHeight);
    // Most letters stand upright, and text is painted anew in every frame.
    const Vec2 turn = pose.radians == 0 ? Vec2(1, 0) : Vec2(std::cos(pose.radians), std::sin(pose.radians));
    const Vec2 right = turn * pose.scale;
    // Up stands at a right angle to right, plus the lean. With a shear of 0.2 and no turn, a point
    // 0.5 em above the middle moves 0.1 em to the right.
    const Vec2 up = Vec2(-right.y, right.x) + right * pose.shear;
    std::array<Corner, 4> corners = {{{.uv = {0, 0}}, {.uv = {1, 0}}, {.uv = {1, 1}}, {.uv = {0, 1}}}};
    for (Corner& corner : corners) {
        const Vec2 point = box.min + box.Size() * corner.uv - middle;
        // Works in ems about the middle and multiplies by the size last, so effects grow with the
        // letters.
        corner.position = glyph.pen + (middle + pose.offset + right * point.x + up * point.y) * glyph.size;
        corner.color = pose.color;
    }
    return corners;
}

} // namespace

TextPainter::TextPainter(Painter& painter, const TextLayout& layout, int visibleCharacters)
    : painter(painter),
      layout(layout),
      glyphs(layout.Glyphs().begin(),
             std::ranges::lower_bound(layout.Glyphs(), visibleCharacters, {}, &Glyph::character)) {}

void TextPainter::PaintBehind(Color color, Vec2 offset, float grow, float blur) const {
    for (const Glyph& glyph : glyphs) {
        GlyphPose pose = PoseOf(glyph, color);
        // Only the alpha survives from the pose, so a shadow fades with its letter but does not
        // take on its rainbow.
        pose.color = color.WithAlpha(pose.color.a);
        // The offset arrives in the layout's units, while a pose counts in ems.
        pose.offset += offset / glyph.size;
        PaintLetter(glyph, pose, grow, blur);
    }
}

void TextPainter::PaintFace(Color color) const {
    for (const Glyph& glyph : glyphs) {
        const TextStyle& style = StyleOf(glyph);
        // A colour from the style replaces the face colour, which then lends only its alpha.
        const GlyphPose pose = PoseOf(glyph, style.color ? *style.color * Color().WithAlpha(color.a) : color);
        if (style.picture >= 0) {
            PaintPicture(glyph, pose);
        } else {
            PaintLetter(glyph, pose, 0, 0);
        }
        if (style.underline) {
            // Uses the pose's colour but not its movement, so the line stays still under moving
            // letters. It spans the whole advance, so that neighbouring pieces meet.
            const Bounds line{glyph.pen + Vec2(0, underlineBottom * glyph.size),
                              glyph.pen + Vec2(glyph.advance, underlineTop * glyph.size)};
            painter.Rectangle(*Picture::White(), line, pose.color);
        }
    }
}

GlyphPose TextPainter::PoseOf(const Glyph& glyph, Color color) const {
    const TextStyle& style = StyleOf(glyph);
    GlyphPose pose{.shear = style.italic ? italicShear : 0, .color = color};
    if (style.effects != 0) {
        // Real time drives the effects, and the index is the character's, the same in every layer,
        // so outline and face move together.
        TextEffects::Apply(style.effects, glyph.character, static_cast<float>(Time::RealNow()), pose);
    }
    return pose;
}

void TextPainter::PaintLetter(const Glyph& glyph, const GlyphPose& pose, float grow, float blur) const {
    const auto& [picture, box] = PictureOf(glyph.id);
    if (!picture) {
        return;
    }
    const float bold = StyleOf(glyph).bold ? boldGrowth * glyph.size : 0;
    const float limit = greatestGrowth * glyph.size;
    // Growth and blur share the limit, and growth comes first. With a limit of 10, a growth of 6
    // leaves 4 for a blur of 8, and a growth of 11 becomes 10 and leaves none.
    const float growth = std::min(grow + bold, limit);
    const DistanceField field{2 * Font::fieldReach * glyph.size * pose.scale, growth,
                              std::min(blur, limit - growth)};
    painter.Glyph(*picture, CornersOf(glyph, box, pose), field);
}

void TextPainter::PaintPicture(const Glyph& glyph, const GlyphPose& pose) const {
    const Ref<Picture> picture = Picture::Find(layout.Content().pictures[StyleOf(glyph).picture]);
    if (!picture) {
        return;
    }
    const Vec2 pixels = picture->PixelSize();
    // The longer side fills 1.2 ems and the other keeps the proportions: 200 by 100 pixels become
    // 1.2 by 0.6 ems.
    const Vec2 half = pixels / std::max(pixels.x, pixels.y) * (pictureSide / 2);
    const Vec2 middle(glyph.advance / glyph.size / 2, middleHeight);
    GlyphPose untinted = pose;
    // Pictures take only the alpha from the pose, so text colours do not tint them.
    untinted.color = Color().WithAlpha(pose.color.a);
    painter.Polygon(*picture, CornersOf(glyph, {middle - half, middle + half}, untinted));
}

} // namespace engine
