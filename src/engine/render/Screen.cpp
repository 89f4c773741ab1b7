/*
 * Keeps one display size and one set of safe insets for the whole program; SetSize replaces both
 * together, and the other functions work from them.
 */
#include "engine/render/Screen.hpp"

#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

Vec2i screenSize = Screen::defaultSize;
Vec4 insets{0};

} // namespace

Vec2i Screen::Size() {
    return screenSize;
}

float Screen::Aspect() {
    // SetSize keeps both sides at 1 or more, so this never divides by zero.
    return static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
}

Bounds Screen::SafeArea() {
    return {Vec2(insets.x, insets.y), Vec2(screenSize) - Vec2(insets.z, insets.w)};
}

void Screen::SetSize(Vec2i size, Vec4 safeInsets) {
    // A minimised window may report no size at all.
    screenSize = glm::max(size, 1);
    insets = safeInsets;
}

Bitmap Screen::Capture() {
    Renderer* renderer = Renderer::Current();
    return renderer ? renderer->CaptureScreen() : Bitmap(screenSize, Pixel::From(Color::Black()));
}

} // namespace engine
