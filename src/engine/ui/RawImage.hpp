#pragma once

#include "engine/ui/Graphic.hpp"

namespace engine {

class Picture;

/// Stretches any part of a picture, such as a camera's or a download's, over its rectangle.
/// The picture repeats where that part reaches beyond it.
class RawImage : public Graphic {
public:
    Ref<Picture> GetPicture() const { return picture; }
    void SetPicture(Ref<Picture> value) { picture = value; }
    Bounds Uv() const { return {uvOffset, uvOffset + uvSize}; }
    void SetUv(Bounds value);

    void Draw(Painter& painter) override;

private:
    Ref<Picture> picture;
    Vec2 uvOffset{0};
    Vec2 uvSize{1};

    DESCRIBED(RawImage);
};

void PaintTiled(Painter& painter, const Picture& picture, Bounds area, Bounds uv, Color color);

} // namespace engine
