#include "game/presentation/widgets/layout/SetXPositionAspectRatioDependant.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"

namespace trovelle {

DESCRIBE(SetXPositionAspectRatioDependant, Component) {
    type.Field("screenRange", &SetXPositionAspectRatioDependant::screenRange);
    type.Field("useAbsoluteScale", &SetXPositionAspectRatioDependant::useAbsoluteScale);
}

void SetXPositionAspectRatioDependant::Awake() {
    const engine::Bounds view = engine::Camera::Main()->VisibleBounds();
    const float x = engine::LerpUnclamped(view.min.x, view.max.x, static_cast<float>(screenRange) / 100);
    GetNode().SetPosition(Vec2(x, GetNode().Position().y));
}

} // namespace trovelle
