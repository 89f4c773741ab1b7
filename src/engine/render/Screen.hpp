#pragma once

#include "engine/base/Math.hpp"

namespace engine {

class Bitmap;

/// The display, in pixels from its lower left. It belongs to the device, so a restart leaves it as it is.
class Screen {
public:
    static constexpr Vec2i defaultSize{1280, 720};

    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect();
    /// The part that no notch or rounded corner covers.
    static Bounds SafeArea();

    /// The insets are left, bottom, right and top.
    static void SetSize(Vec2i size, Vec4 safeInsets = Vec4(0));

    /// Draws the present state and reads it back. Without a Renderer the result is black.
    static Bitmap Capture();
};

} // namespace engine
