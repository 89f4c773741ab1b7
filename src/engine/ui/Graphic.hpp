#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

struct DrawState;

/// A soft shadow behind a graphic; there is none while its colour is clear.
struct Shadow {
    Color color = Color::Clear();
    Vec2 offset{0};
    float blur = 0;

    DESCRIBED(Shadow);
};

/// Something that fills a rectangle of the interface, and can catch touches there.
class Graphic : public Drawable {
public:
    Rect& GetRect() const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Multiplies the colour, so that a control's feedback leaves the authored one alone.
    void SetTint(Color value) { tint = value; }
    Color Tint() const { return tint; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Whether a finger at this world position is on it.
    bool IsTouchedAt(Vec2 world) const;
    /// Where a finger is on it, in its own space: its rectangle and the margin around it.
    Bounds TouchBounds() const;
    /// The pixels that it covers, given what it inherits; none when it is faded, clipped away or off screen.
    std::optional<Bounds> VisibleArea(const DrawState& state) const;

    bool KeepsTreeOrder() const override { return true; }
    Bounds LocalBounds() const override { return GetRect().LocalBounds(); }

protected:
    void Awake() override { GetRect(); }

    Color DrawnColor() const { return color * tint; }
    /// The part of the rectangle that has something in it.
    virtual Bounds ContentBounds() const { return LocalBounds(); }

    bool raycastTarget = true;
    Shadow shadow;

private:
    Color color;
    /// How far beyond its rectangle a touch still counts.
    Insets touchMargin;

    Color tint;
    mutable Ref<Rect> rect;

    DESCRIBED(Graphic);
};

} // namespace engine
