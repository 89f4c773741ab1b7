#pragma once

#include "engine/animation/Ease.hpp"
#include "game/Common.hpp"
#include "game/presentation/camera/Panning.hpp"

namespace trovelle {

class CameraDrag;

/// One narrative scene's shot. The world is flat, so its lens only decides how much of that plane is seen.
struct CameraSettings {
    NESTED_ENUM(Side, Top, Left, Right, Bottom);

    /// What a camera sees at its near clip plane and at the world's plane.
    struct View {
        engine::Bounds back;
        engine::Bounds front;
    };

    static Vec3 GetClampedPosition(Vec3 point, const engine::Bounds& box);

    bool HasSetBounds() const { return frontMoveBounds.Size().x != 0 && frontMoveBounds.Size().y != 0; }
    /// Half the height that a camera at this z, with this field of view, sees of the world.
    float HalfHeightSeen(float cameraZ, float fieldOfView) const;
    View ComputeBounds(const CameraDrag& camera) const;
    /// Where the camera's centre may go so that all that it sees stays inside the front bounds.
    engine::Bounds GetBoundsForCamera(const CameraDrag& camera) const;

    // Aids to authoring: they take values from where a camera stands.
    void SetDefaultSettings(const CameraDrag& camera);
    void SetSideOfBounds(const CameraDrag& camera, Side side);

    Vec3 position{0, 0, -10};
    Vec3 rotation{0};
    /// Vertical, in degrees.
    float fov = 40;
    float nearClipPlane = 0.3f;
    float boundsPlaneDepth = 0;
    float focusTime = 0.5f;
    engine::Ease focusTimeEaseModifier = engine::Ease::Linear;
    DragAxis draggableAxis = DragAxis::Horizontal;
    engine::Bounds backMoveBounds;
    engine::Bounds frontMoveBounds;

    DESCRIBED(CameraSettings);
};

} // namespace trovelle
