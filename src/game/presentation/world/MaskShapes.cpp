/*
 * Both components shape a mask once when they start, and again when their described method is
 * called; neither follows a later change of the polygon or the scroll view by itself.
 */
#include "game/presentation/world/MaskShapes.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {

DESCRIBE(OverrideSpriteGeometry, Component) {
    type.Field("vertices", &OverrideSpriteGeometry::vertices).Required();
    type.Method("ChangeSprite", &OverrideSpriteGeometry::ChangeSprite);
}

DESCRIBE(DynamicSpriteMask, Component) {
    type.Field("scrollViewRect", &DynamicSpriteMask::scrollViewRect).Required();
    type.Method("UpdateSize", &DynamicSpriteMask::UpdateSize);
}

void OverrideSpriteGeometry::ChangeSprite() {
    GetComponent<engine::SpriteMask>()->SetPoints(vertices);
}

void DynamicSpriteMask::UpdateSize() {
    constexpr float margin = 30;
    Vec3 scale = GetNode().LocalScale();
    // A scroll view 630 wide gives a scale of 600; y and z keep their values.
    scale.x = scrollViewRect->Width() - margin;
    GetNode().SetLocalScale(scale);
}

} // namespace trovelle
