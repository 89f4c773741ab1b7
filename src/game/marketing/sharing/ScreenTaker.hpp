#pragma once

#include "engine/render/Bitmap.hpp"
#include "game/Common.hpp"

namespace engine {
class Camera;
class Rect;
} // namespace engine

/// Takes opaque pictures of the screen, pixel for pixel, at the end of the frame.
namespace trovelle::ScreenTaker {

Task<engine::Bitmap> CaptureScreen();
Task<engine::Bitmap> CaptureRect(const engine::Rect& area);
Task<engine::Bitmap> CaptureRect(Vec2 screenMinimum, Vec2 screenMaximum);
/// For an area that stands in the world, as this camera sees it.
Task<engine::Bitmap> CaptureRectPerspective(const engine::Rect& area, const engine::Camera& camera);
/// What a camera sees, without the interface. It need not be enabled.
Task<engine::Bitmap> CaptureCamera(Ref<engine::Camera> camera);

} // namespace trovelle::ScreenTaker
