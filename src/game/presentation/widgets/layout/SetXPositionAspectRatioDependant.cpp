/*
 * Turns a percentage of the main camera's visible width into a world x once, on waking, so later
 * camera movement does not shift the node.
 */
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
    const float onePercent = (view.max.x - view.min.x) / 100;
    // 0 is the left edge and 100 the right: in a view from -8 to 8, 25 gives -8 + 0.16 * 25 = -4.
    const float x = view.min.x + onePercent * static_cast<float>(screenRange);
    Log::Info("Screen: {} {}", view.min.x, view.max.x);
    Log::Info("One Percent of the screen is: ({} - {}) / 100 = {}", view.max.x, view.min.x, onePercent);
    GetNode().SetPosition(Vec2(x, GetNode().Position().y));
}

} // namespace trovelle
