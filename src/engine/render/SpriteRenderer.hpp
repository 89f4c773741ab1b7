#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

/// How a sprite fills its size: Simple keeps the picture's own.
NAMED_ENUM(SpriteMode, Simple, Stretched, Sliced, Tiled);

/// Shows a picture with its pivot on the node.
class SpriteRenderer : public Drawable {
public:
    Ref<Picture> GetPicture() const { return picture; }
    /// This and the other changes of shape count as changes to the scene, since a collider may take its
    /// outline.
    void SetPicture(Ref<Picture> value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value);
    bool FlipY() const { return flipY; }
    /// In local units.
    Vec2 Size() const;
    /// A Simple sprite becomes Stretched.
    void SetSize(Vec2 value);

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    /// Its min exceeds its max along a flipped axis.
    Bounds Area() const;

    Ref<Picture> picture;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{1};

    DESCRIBED(SpriteRenderer);
};

} // namespace engine
