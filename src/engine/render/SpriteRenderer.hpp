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
    /// Every way of filling paints within its area. Kept while its node's matrix and its shape stay.
    std::optional<Bounds> CullingBounds() const override;
    void Draw(Painter& painter) override;

private:
    /// Its min exceeds its max along a flipped axis.
    Bounds Area() const;

    /// What decides the world bounds, read without going to the picture: a picture never changes shape.
    struct Extent {
        uint64_t matrix = 0;
        uint64_t picture = 0;
        Vec2 size{0};
        SpriteMode mode = SpriteMode::Simple;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const Extent&) const = default;
    };
    struct KeptBounds {
        Extent extent;
        Bounds world;
    };

    Ref<Picture> picture;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{1};
    mutable KeptBounds kept;

    DESCRIBED(SpriteRenderer);
};

} // namespace engine
