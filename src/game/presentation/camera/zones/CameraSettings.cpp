/*
 * Works out how much of the flat world a camera sees from its distance and field of view, and from
 * that where its centre may go. HalfHeightAt and Around give the visible rectangle, ComputeBounds
 * takes it at two depths, and the remaining methods use it to limit the camera or to author the
 * bounds.
 */
#include "game/presentation/camera/zones/CameraSettings.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Screen.hpp"
#include "game/presentation/camera/zones/CameraDrag.hpp"

namespace trovelle {
namespace {

// Half the angle spans half the height: at distance 10 and 40 degrees this is 10 * tan(20°), about
// 3.64.
float HalfHeightAt(float distance, float fieldOfView) {
    return distance * std::tan(glm::radians(fieldOfView) / 2);
}

engine::Bounds Around(Vec2 center, float halfHeight) {
    const Vec2 half(halfHeight * engine::Screen::Aspect(), halfHeight);
    return {center - half, center + half};
}

void CopySide(const engine::Bounds& from, engine::Bounds& to, CameraSettings::Side side) {
    using enum CameraSettings::Side;
    // Top and bottom lie on y, index 1, and left and right on x, index 0; top and right are the
    // maximum ends.
    const int axis = side == Top || side == Bottom ? 1 : 0;
    const auto end = side == Top || side == Right ? &engine::Bounds::max : &engine::Bounds::min;
    (to.*end)[axis] = (from.*end)[axis];
}

} // namespace

DESCRIBE(CameraSettings) {
    type.Field("position", &CameraSettings::position);
    type.Field("rotation", &CameraSettings::rotation);
    type.Field("fov", &CameraSettings::fov);
    type.Field("nearClipPlane", &CameraSettings::nearClipPlane);
    type.Field("boundsPlaneDepth", &CameraSettings::boundsPlaneDepth);
    type.Field("focusTime", &CameraSettings::focusTime);
    type.Field("focusTimeEaseModifier", &CameraSettings::focusTimeEaseModifier);
    type.Field("draggableAxis", &CameraSettings::draggableAxis);
    type.Field("backMoveBounds", &CameraSettings::backMoveBounds);
    type.Field("frontMoveBounds", &CameraSettings::frontMoveBounds);
}

Vec3 CameraSettings::GetClampedPosition(Vec3 point, const engine::Bounds& box) {
    return {engine::Clamp(point.x, box.min.x, box.max.x), engine::Clamp(point.y, box.min.y, box.max.y),
            point.z};
}

float CameraSettings::HalfHeightSeen(float cameraZ, float fieldOfView) const {
    // The camera has to stand at a lower z than the plane, or the distance is not positive.
    return HalfHeightAt(boundsPlaneDepth - cameraZ, fieldOfView);
}

CameraSettings::View CameraSettings::ComputeBounds(const CameraDrag& camera) const {
    const Vec3 at = camera.Position();
    return {Around(at, HalfHeightAt(nearClipPlane, camera.FOV())),
            Around(at, HalfHeightSeen(at.z, camera.FOV()))};
}

engine::Bounds CameraSettings::GetBoundsForCamera(const CameraDrag& camera) const {
    // Along an axis on which the view is the wider one, the camera stays in the middle.
    const Vec2 half = glm::min(ComputeBounds(camera).front.Size(), frontMoveBounds.Size()) / 2.0f;
    // With bounds from -15 to 15 and a view 20 wide, the centre may go from -5 to 5. A view 40
    // wide is cut to 30, which leaves only 0.
    return {frontMoveBounds.min + half, frontMoveBounds.max - half};
}

void CameraSettings::SetDefaultSettings(const CameraDrag& camera) {
    position = camera.Position();
    rotation = camera.Rotation();
    fov = camera.FOV();
}

void CameraSettings::SetSideOfBounds(const CameraDrag& camera, Side side) {
    const View view = ComputeBounds(camera);
    // Unset bounds first take the whole view, so that the three sides not named here have usable
    // values as well.
    if (!HasSetBounds()) {
        backMoveBounds = view.back;
        frontMoveBounds = view.front;
    }
    CopySide(view.back, backMoveBounds, side);
    CopySide(view.front, frontMoveBounds, side);
}

} // namespace trovelle
