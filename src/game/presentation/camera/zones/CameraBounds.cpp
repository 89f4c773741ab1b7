/*
 * On waking, sets the camera's orthographic size and its height once from the screen's aspect
 * ratio, and leaves x alone.
 */
#include "game/presentation/camera/zones/CameraBounds.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"

namespace trovelle {

DESCRIBE(CameraBounds, Component) {
    type.Field("shortPositionY", &CameraBounds::shortPositionY);
    type.Field("shortOrthoSize", &CameraBounds::shortOrthoSize);
    type.Field("longPositionY", &CameraBounds::longPositionY);
    type.Field("longOrthoSize", &CameraBounds::longOrthoSize);
    type.Field("maxRatioBase", &CameraBounds::maxRatioBase);
    type.Field("minRatioBase", &CameraBounds::minRatioBase);
}

void CameraBounds::Awake() {
    // This is 0 at the long ratio and 1 at the short one: with the defaults, 16:9 gives (2.1 -
    // 1.778) / 0.767, about 0.42. Ratios outside the two extrapolate, and the two must differ, as
    // their difference is the divisor.
    const float shortness = (maxRatioBase - engine::Screen::Aspect()) / (maxRatioBase - minRatioBase);
    GetComponent<engine::Camera>()->SetOrthographicSize(
        engine::LerpUnclamped(longOrthoSize, shortOrthoSize, shortness));
    GetNode().SetPosition(
        Vec2(GetNode().Position().x, engine::LerpUnclamped(longPositionY, shortPositionY, shortness)));
}

} // namespace trovelle
