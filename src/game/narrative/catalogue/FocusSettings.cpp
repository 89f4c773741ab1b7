/*
 * Works out the values with which the camera frames an activity. The duration and the easing each
 * have a flag of their own that picks between the camera drag's shared settings and the asset's
 * fields, while the offset and the rotation are cut down to the chosen axes. The getters work on
 * each call and keep no result, so a change to the shared settings shows at the next call.
 */
#include "game/narrative/catalogue/FocusSettings.hpp"

#include "engine/Describe.hpp"
#include "game/presentation/camera/zones/CameraDrag.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

DESCRIBE(FocusSettings) {
    type.Field("useTimeFromCameraData", &FocusSettings::useTimeFromCameraData);
    type.Field("time", &FocusSettings::time);
    type.Field("useTimeCurveModifierFromCameraData", &FocusSettings::useTimeCurveModifierFromCameraData);
    type.Field("timeModifierType", &FocusSettings::timeModifierType);
    type.Field("timeCurveModifier", &FocusSettings::timeCurveModifier);
    type.Field("timeEaseModifier", &FocusSettings::timeEaseModifier);
    type.Field("fov", &FocusSettings::fov);
    type.Field("positionAxis", &FocusSettings::positionAxis);
    type.Field("positionOffset", &FocusSettings::positionOffset);
    type.Field("positionResetAxis", &FocusSettings::positionResetAxis);
    type.Field("rotationAxis", &FocusSettings::rotationAxis);
    type.Field("rotation", &FocusSettings::rotation);
}

// Each flag test becomes a 1 or a 0, so a value of 5 (X and Z) gives (1, 0, 1). Multiplying by the
// result keeps or clears each component.
Vec3 AxisMask(FocusAxis axes) {
    return Vec3(engine::HasAnyFlag(axes, FocusAxis::X), engine::HasAnyFlag(axes, FocusAxis::Y),
                engine::HasAnyFlag(axes, FocusAxis::Z));
}

float FocusSettings::Time() const {
    return useTimeFromCameraData ? Zelt::CameraDrag()->Settings().focusTime : time;
}

engine::Ease FocusSettings::TimeEaseModifier() const {
    return useTimeCurveModifierFromCameraData ? Zelt::CameraDrag()->Settings().focusTimeEaseModifier
                                              : timeEaseModifier;
}

// The mask loses its Z here, so that axis has no effect on the offset. With the default axis X, an
// offset of (3, 2) comes out as (3, 0).
Vec2 FocusSettings::PositionOffset() const {
    return positionOffset * Vec2(AxisMask(positionAxis));
}

Vec3 FocusSettings::Rotation() const {
    return rotation * AxisMask(rotationAxis);
}

} // namespace trovelle
