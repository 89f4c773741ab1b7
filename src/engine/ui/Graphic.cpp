/*
 * Holds what interface graphics share: their described fields, the lookup of their rectangle, the
 * test for a touch and the visible part in pixels. Touches are tested in the node's own space,
 * visibility in screen pixels after clipping.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Polygon.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

DESCRIBE(Shadow) {
    type.Field("color", &Shadow::color);
    type.Field("offset", &Shadow::offset);
    type.Field("blur", &Shadow::blur);
}

DESCRIBE(Graphic, Drawable) {
    type.Field("color", &Graphic::color);
    type.Field("shadow", &Graphic::shadow);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("touchMargin", &Graphic::touchMargin);
    type.Method("SetColor", &Graphic::SetColor);
    type.Method("SetAlpha", &Graphic::SetAlpha);
}

Rect& Graphic::GetRect() const {
    // Looked up once and kept; Rect::Of adds the component when the node has none.
    if (!rect) {
        rect = Rect::Of(GetNode());
    }
    return *rect;
}

Bounds Graphic::TouchBounds() const {
    const Bounds box = LocalBounds();
    return {box.min - touchMargin.low, box.max + touchMargin.high};
}

bool Graphic::IsTouchedAt(Vec2 world) const {
    const Vec3 scale = GetNode().WorldScale();
    const Bounds reach = TouchBounds();
    // A node scaled to nothing has no way back from world to local, so the scale is tested before
    // the mapping.
    return scale.x != 0 && scale.y != 0 && reach.Contains(GetNode().WorldToLocal({world, 0}));
}

std::optional<Bounds> Graphic::VisibleArea(const DrawState& state) const {
    constexpr float faintest = 0.05f;
    const Bounds box = ContentBounds();
    const Vec2 corners[] = {GetNode().LocalToWorld({box.min, 0}), GetNode().LocalToWorld({box.max, 0})};
    DrawState clipped = state;
    clipped.ClipTo(BoundsOf(corners));
    const Bounds area{glm::max(Canvas::WorldToScreen(GetNode(), clipped.clip.min), Vec2(0)),
                      glm::min(Canvas::WorldToScreen(GetNode(), clipped.clip.max), Vec2(Screen::Size()))};
    // For a box wholly left of the screen, say from -100 to -40, the limits become 0 and -40: the
    // width is negative and fails the test for one pixel.
    const bool visible = state.alpha * DrawnColor().a > faintest && area.Size().x >= 1 && area.Size().y >= 1;
    return visible ? std::optional(area) : std::nullopt;
}

} // namespace engine
