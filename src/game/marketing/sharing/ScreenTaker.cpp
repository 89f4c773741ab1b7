/*
 * Reads pixels from the screen or from one camera once the frame has ended, when drawing is
 * complete. The screen captures all come down to the overload with two corners.
 */
#include "game/marketing/sharing/ScreenTaker.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle::ScreenTaker {
namespace {

using engine::Bitmap;

Bitmap Opaque(Bitmap picture) {
    for (engine::Pixel& pixel : picture.Pixels()) {
        pixel.a = 255;
    }
    return picture;
}

} // namespace

Task<Bitmap> CaptureScreen() {
    return CaptureRect(Vec2(0), Vec2(engine::Screen::Size()));
}

// Reads the bounds at the call, so the waiting coroutine holds no reference to the area.
Task<Bitmap> CaptureRect(const engine::Rect& area) {
    const engine::Bounds bounds = area.ScreenBounds();
    return CaptureRect(bounds.min, bounds.max);
}

Task<Bitmap> CaptureRect(Vec2 screenMinimum, Vec2 screenMaximum) {
    // At least one pixel each way. Corners at 10.2 and 110.6 give a width of 100, starting at
    // pixel 10.
    const Vec2i size(glm::max(glm::roundEven(screenMaximum - screenMinimum), 1.0f));
    co_await engine::EndOfFrame();
    co_return Opaque(engine::Screen::Capture().Cropped(Vec2i(screenMinimum), size));
}

Task<Bitmap> CaptureRectPerspective(const engine::Rect& area, const engine::Camera& camera) {
    const engine::Bounds bounds = area.WorldBounds();
    return CaptureRect(camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max));
}

Task<Bitmap> CaptureCamera(Ref<engine::Camera> camera) {
    co_await engine::EndOfFrame();
    co_return Opaque(camera->Capture(camera->PixelSize()));
}

} // namespace trovelle::ScreenTaker
