/*
 * Narrows the draw state to the world-space box spanned by two corners of the node's padded
 * rectangle, adding the node's graphic as a shape when `toShape` is set.
 */
#include "engine/ui/RectClip.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Polygon.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

DESCRIBE(RectClip, Component) {
    type.Field("padding", &RectClip::padding);
    type.Field("toShape", &RectClip::toShape);
}

void RectClip::Modify(DrawState& state) {
    const Bounds box = padding.Shrink(Rect::Of(GetNode()).LocalBounds());
    const Vec2 corners[] = {GetNode().LocalToWorld({box.min, 0}), GetNode().LocalToWorld({box.max, 0})};
    state.ClipTo(BoundsOf(corners));
    if (toShape) {
        state.shape = GetComponent<Graphic>().Get();
    }
}

void RectClip::Awake() {
    // Called for its side effect: a node without a Rect gets one.
    Rect::Of(GetNode());
}

} // namespace engine
