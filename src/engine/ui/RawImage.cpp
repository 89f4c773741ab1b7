/*
 * Draws a chosen part of a picture over the whole rectangle, and provides the tiled painting that
 * Image uses too. The uv is stored as an offset and a size, and Uv puts the two together again.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

DESCRIBE(RawImage, Graphic) {
    type.Field("picture", &RawImage::picture);
    type.Field("uvOffset", &RawImage::uvOffset);
    type.Field("uvSize", &RawImage::uvSize);
}

void RawImage::SetUv(Bounds value) {
    uvOffset = value.min;
    uvSize = value.Size();
}

void RawImage::Draw(Painter& painter) {
    if (!picture) {
        return;
    }
    // A part from 0.5 to 1.5 reaches past the picture's edge, so it goes to the painter's tiling
    // instead of a plain rectangle.
    if (Painter::wholePicture.Contains(Uv().min) && Painter::wholePicture.Contains(Uv().max)) {
        painter.Rectangle(*picture, LocalBounds(), DrawnColor(), Uv());
    } else {
        PaintTiled(painter, *picture, LocalBounds(), Uv(), DrawnColor());
    }
}

void PaintTiled(Painter& painter, const Picture& picture, Bounds area, Bounds uv, Color color) {
    // The corners go round the area in order, each with the uv corner that belongs to it.
    const Corner corners[] = {{area.min, uv.min, color},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                              {area.max, uv.max, color},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}};
    painter.Tiled(picture, corners);
}

} // namespace engine
