#include "game/presentation/photo/MovePictureCamera.hpp"

#include <gtest/gtest.h>

#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(MovePictureCamera, TheFrameKeepsToItsSizesAndStaysOnTheScreen) {
    const auto canvas = support::Build(R"({"Canvas": {}})");
    const auto frame = support::Build(
        R"({"Rect": {"size": [500, 500]}, "MovePictureCamera": {"extraPadding": [10, 10]}})", canvas);
    support::RunFrames();
    auto& rect = engine::Rect::Of(*frame);
    auto& camera = *frame->GetComponent<MovePictureCamera>();
    const Vec2 screen(engine::Screen::Size());
    // The frame's sizes are the canvas's, and the screen's are pixels.
    const float scale = frame->WorldScale().x;
    EXPECT_EQ(rect.ScreenBounds().Center(), screen / 2.0f);

    camera.Resize(-400);
    EXPECT_EQ(rect.Width(), 256);
    // The tallest frame leaves the padding and a little more free above and below.
    camera.Resize(2000);
    EXPECT_FLOAT_EQ(rect.Width(), (screen.y - 2 * 10 - 20) / scale);

    engine::PointerEvent finger;
    finger.position = screen / 2.0f + Vec2(100, 0);
    camera.OnBeginDrag(finger);
    finger.position = Vec2(0);
    camera.OnDrag(finger);
    const float half = (rect.Width() / 2 + 10) * scale;
    EXPECT_NEAR(rect.ScreenBounds().Center().x, half, 0.01f);
    EXPECT_NEAR(rect.ScreenBounds().Center().y, half, 0.01f);
    // Back the other way, it follows the finger at once, not once the finger is back where it held it.
    finger.position = Vec2(50, 0);
    camera.OnDrag(finger);
    EXPECT_NEAR(rect.ScreenBounds().Center().x, half + 50, 0.01f);
    EXPECT_NEAR(rect.ScreenBounds().Center().y, half, 0.01f);
}

} // namespace
} // namespace trovelle
