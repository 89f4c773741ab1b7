#pragma once

#include "engine/animation/Curve.hpp"
#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(FocusAxis, None, X = 1, Y = 2, Z = 4, Everything = 7);
NAMED_ENUM(TimeModifierType, Curve, Ease);

/// How the narrative scenes' camera frames an activity.
struct FocusSettings {
    /// Seconds that the move takes.
    float Time() const;
    engine::Ease TimeEaseModifier() const;
    // Both are 0 along the axes that do not take part.
    Vec2 PositionOffset() const;
    Vec3 Rotation() const;

    bool useTimeFromCameraData = true;
    float time = 0;
    bool useTimeCurveModifierFromCameraData = true;
    TimeModifierType timeModifierType = TimeModifierType::Curve;
    engine::Curve timeCurveModifier;
    engine::Ease timeEaseModifier = engine::Ease::Linear;
    float fov = 0;
    FocusAxis positionAxis = FocusAxis::X;
    Vec2 positionOffset{0};
    FocusAxis positionResetAxis = FocusAxis::Everything;
    FocusAxis rotationAxis = FocusAxis::None;
    Vec3 rotation{0};

    DESCRIBED(FocusSettings);
};

/// 1 along each of the axes, and 0 along the others.
Vec3 AxisMask(FocusAxis axes);

} // namespace trovelle
