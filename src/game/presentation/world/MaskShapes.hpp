#pragma once

#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

/// Gives the sprite mask on its node the shape of a polygon.
class OverrideSpriteGeometry : public Component {
public:
    void ChangeSprite();

private:
    void Start() override { ChangeSprite(); }

    /// The outline, in order.
    std::vector<Vec2> vertices;

    DESCRIBED(OverrideSpriteGeometry);
};

/// Stretches a mask that is one unit wide to nearly the width of a scroll view.
class DynamicSpriteMask : public Component {
public:
    void UpdateSize();

private:
    void Start() override { UpdateSize(); }

    Ref<engine::Rect> scrollViewRect;

    DESCRIBED(DynamicSpriteMask);
};

} // namespace trovelle
