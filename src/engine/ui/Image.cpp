/*
 * Draws a picture, or a plain block of colour, in the way its mode asks. Draw settles the mode
 * through ResolvedMode, paints the shadow first so that it lies behind, and then hands over to
 * slicing, tiling or DrawPlain, which turns to DrawSector for a partial radial fill. Opacity,
 * whole-picture bounds and content bounds rest on the same mode and fill rules, so a change to how
 * a mode is drawn has to be carried over to them.
 */
#include "engine/ui/Image.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/RawImage.hpp"

namespace engine {
namespace {

/// A picture this small is a swatch of colour, whose proportions mean nothing.
constexpr int swatchPixels = 16;

/// A dot that fades towards its rim. Sliced through the middle, it makes a blurred box of any size.
const Picture& ShadowPicture() {
    // Made on first use and shared by the shadows of all images.
    static Global<Ref<Picture>> picture;
    if (!*picture) {
        constexpr int side = 64;
        Bitmap bitmap{Vec2i(side)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Pixel centres are mapped to the range from -1 to 1, so the distance is 0 in the
                // middle and 1 at the edge. The corners lie at about 1.39, past the end of the
                // fade, and come out clear.
                const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / side) - 1.0f);
                bitmap.At(x, y) = Pixel::From(Color().WithAlpha(1 - glm::smoothstep(0.1f, 1.0f, distance)));
            }
        }
        *picture = Picture::Create(std::move(bitmap));
    }
    return **picture;
}

Vec2 PointIn(Bounds box, Vec2 share) {
    return box.min + box.Size() * share;
}

Bounds Centred(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

} // namespace

DESCRIBE(Image, Graphic) {
    type.Field("picture", &Image::picture);
    type.Field("mode", &Image::mode);
    type.Field("pixelScale", &Image::pixelScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillReversed", &Image::fillReversed);
    type.Method("SetPicture", &Image::SetPicture);
    type.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::LoadPicture(std::string_view key) {
    picture = Picture::Load(key);
}

void Image::Draw(Painter& painter) {
    const Bounds area = LocalBounds();
    if (IsBlank() || DrawnColor().a <= 0 || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) {
        return;
    }
    const Picture& shown = picture ? *picture : *Picture::White();
    const Vec2 pixels = shown.PixelSize();
    const Vec2 ratio = area.Size() / pixels;
    DrawShadow(painter, area);
    switch (ResolvedMode()) {
        case ImageMode::Sliced:
            return painter.Sliced(shown, Filled(area), shown.Border() * pixelScale, DrawnColor());
        case ImageMode::Tiled:
            // The uv counts repeats: 200 units filled with a picture 50 pixels wide at a scale of
            // 2 give 200 / 50 / 2 = 2 copies. It is taken from the filled area, so a partial fill
            // shows fewer tiles, not smaller ones.
            return PaintTiled(painter, shown, Filled(area),
                              {Vec2(0), Filled(area).Size() / pixels / pixelScale}, DrawnColor());
        case ImageMode::Fit:
            // The smaller ratio keeps the whole picture inside: 50 by 50 pixels in an area of 200
            // by 100 give ratios 4 and 2, so it is drawn at 100 by 100.
            return DrawPlain(painter, shown, Centred(area.Center(), pixels * std::min(ratio.x, ratio.y)),
                             Painter::wholePicture);
        case ImageMode::Cover:
            // Here the area stays whole and the uv is cropped instead: ratios 4 and 2 become a
            // share of 1 by 0.5, the middle half of the picture's height.
            return DrawPlain(painter, shown, area, Centred(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y)));
        default:
            return DrawPlain(painter, shown, area, Painter::wholePicture);
    }
}

// A fitted picture leaves margins, and the pieces of a sliced one may leave gaps. This is asked of every
// image from the front of the screen in each frame: what the image holds itself is asked first and the mode
// last, since the picture lies elsewhere in memory and most pictures let something through.
bool Image::IsOpaque() const {
    if (IsBlank() || fillAmount < 1 || DrawnColor().a < 1 ||
        !(picture ? *picture : *Picture::White()).IsOpaque()) {
        return false;
    }
    const ImageMode shown = ResolvedMode();
    return shown == ImageMode::Stretch || shown == ImageMode::Cover || shown == ImageMode::Tiled;
}

std::optional<Bounds> Image::WholePictureBounds() const {
    const Bounds area = LocalBounds();
    if (!picture || fillAmount < 1 || area.Size().x <= 0 || area.Size().y <= 0) {
        return std::nullopt;
    }
    const Vec2 pixels = picture->PixelSize();
    const Vec2 ratio = area.Size() / pixels;
    switch (ResolvedMode()) {
        case ImageMode::Stretch:
            return area;
        case ImageMode::Fit:
            // Has to match the Fit case in Draw, or points would map to the wrong pixels.
            return Centred(area.Center(), pixels * std::min(ratio.x, ratio.y));
        default:
            return std::nullopt;
    }
}

Bounds Image::ContentBounds() const {
    // A sector can reach any side of the rectangle, so a radial fill counts as the whole of it.
    return fill == FillMethod::Radial ? LocalBounds() : Filled(LocalBounds());
}

ImageMode Image::ResolvedMode() const {
    if (!picture) {
        return ImageMode::Stretch;
    }
    if (mode != ImageMode::Auto) {
        return mode;
    }
    // Slices can only be filled straight, so a radial fill leaves Auto on the plain path, which
    // can draw sectors.
    if (picture->Border() != Vec4(0) && fill != FillMethod::Radial) {
        return ImageMode::Sliced;
    }
    return picture->PixelSize().x <= swatchPixels ? ImageMode::Stretch : ImageMode::Fit;
}

Bounds Image::Filled(Bounds area) const {
    const int axis = fill == FillMethod::Vertical ? 1 : 0;
    // With a width of 200 and an amount of 0.25, 150 is missing and the right edge moves in by
    // that much, or the left edge when reversed. DrawPlain cuts area and uv alike, so the picture
    // is uncovered, not squeezed.
    const float missing = area.Size()[axis] * (1 - Clamp01(fillAmount));
    if (fillReversed) {
        area.min[axis] += missing;
    } else {
        area.max[axis] -= missing;
    }
    return area;
}

void Image::DrawShadow(Painter& painter, Bounds area) const {
    if (shadow.color.a <= 0) {
        return;
    }
    const Bounds outer{area.min + shadow.offset - shadow.blur / 2,
                       area.max + shadow.offset + shadow.blur / 2};
    // Half the box at most, so that opposite corners of a small shadow meet but never cross.
    const Vec2 corner = glm::min(Vec2(shadow.blur * 1.5f), outer.Size() / 2.0f);
    const float xs[] = {outer.min.x, outer.min.x + corner.x, outer.max.x - corner.x, outer.max.x};
    const float ys[] = {outer.min.y, outer.min.y + corner.y, outer.max.y - corner.y, outer.max.y};
    // The two middle values are equal: the corners show the dot's quarters, while the strips and
    // the centre stretch its middle.
    constexpr float uvs[] = {0, 0.5f, 0.5f, 1};
    // The shadow fades along with the image that casts it.
    const Color color = shadow.color.WithAlpha(shadow.color.a * DrawnColor().a);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Rectangle(ShadowPicture(), {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, color,
                              {{uvs[x], uvs[y]}, {uvs[x + 1], uvs[y + 1]}});
        }
    }
}

void Image::DrawPlain(Painter& painter, const Picture& shown, Bounds area, Bounds uv) const {
    if (fill == FillMethod::Radial && fillAmount < 1) {
        DrawSector(painter, shown, area, uv);
    } else {
        painter.Rectangle(shown, Filled(area), DrawnColor(), Filled(uv));
    }
}

void Image::DrawSector(Painter& painter, const Picture& shown, Bounds area, Bounds uv) const {
    const auto cornerAt = [&](Vec2 share) {
        return Corner{PointIn(area, share), PointIn(uv, share), DrawnColor()};
    };
    const auto rimAt = [&](float turn) {
        const Vec2 direction(std::sin(turn * 2 * pi) * (fillReversed ? -1 : 1), std::cos(turn * 2 * pi));
        // Dividing by the longer part pushes the direction out from the circle to the square's
        // edge. A turn of 0 gives the middle of the top, and 0.125 gives exactly the upper right
        // corner.
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Within an eighth of a turn the rim is straight.
    constexpr float eighth = 0.125f;
    // An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3. Since the steps land on the
    // corners and the middles of the sides, no wedge cuts a corner off.
    for (float turn = 0; turn < fillAmount; turn += eighth) {
        const Corner wedge[] = {cornerAt(Vec2(0.5f)), rimAt(turn),
                                rimAt(std::min(turn + eighth, fillAmount))};
        painter.Polygon(shown, wedge);
    }
}

} // namespace engine
