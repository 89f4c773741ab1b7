/*
 * Drives a camera that looks at a flat scene through its position and field of view. Touches land
 * on a surface that covers the canvas: taps are passed on to the button behind, and swipes pan the
 * camera, which then glides on. Focusing moves the same position and field of view, and a return
 * brings back what they were before it.
 */
#include "game/presentation/camera/zones/CameraDrag.hpp"

#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "support/Fingers.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using support::RunSeconds;

class NarrativeCamera : public testing::Test {
protected:
    void SetUp() override {
        // Surface comes after Behind among the children, so it lies on top and takes each touch
        // first.
        const auto scene = support::Build(R"({"children": [
            {"name": "Camera", "Camera": {}, "CameraDrag": {"eventsHandlerImage": "@Surface"}},
            {"name": "Canvas", "Canvas": {}, "children": [
                {"name": "Behind", "Rect": {}, "Image": {}, "Button": {}},
                {"name": "Surface", "Rect": {}, "Image": {}}]}]})");
        camera = scene->GetComponentInChildren<CameraDrag>();
        // It sees 9 units of height and 16 of width.
        camera->Initialize({.position = {0, 0, -4.5}, .fov = 90, .frontMoveBounds = {{-20, -10}, {20, 10}}});
        scene->GetComponentInChildren<engine::Button>()->onClick.Add(camera, [this] { ++tapsBehind; });
        support::RunFrames();
    }

    // The finger moves in ten steps, so that the camera sees a drag and not a jump.
    static void Swipe(Vec2 from, Vec2 to) {
        support::Press(from);
        for (int step = 1; step <= 10; ++step) {
            support::MoveTo(engine::Lerp(from, to, step / 10.0f));
        }
        support::Release();
    }

    Ref<CameraDrag> camera;
    int tapsBehind = 0;
};

TEST_F(NarrativeCamera, PassesTapsOnButPansAndGlidesWithinItsBounds) {
    support::Tap({600, 300});
    Swipe({1200, 300}, {400, 500});
    EXPECT_EQ(tapsBehind, 1);
    EXPECT_GT(camera->Position().x, 8);
    RunSeconds(2);
    // The bounds end at 20 and half the view is 8 wide, so the centre can get no further than 12.
    // The swipe also climbed 200 pixels, but the height stays at 0.
    EXPECT_NEAR(camera->Position().x, 12, 1e-4);
    EXPECT_EQ(camera->Position().y, 0);

    camera->SetRestrictPositionInsideBounds(false);
    camera->SetRestrictPositionInsideBounds(true);
    Swipe({400, 300}, {1200, 300});
    EXPECT_NEAR(camera->Position().x, 12, 1e-4);
}

TEST_F(NarrativeCamera, FocusesAndReturnsAndAnInstantFocusInterrupts) {
    const FocusSettings focus{.fov = 30, .positionAxis = FocusAxis::Y, .positionOffset = {3, 2}};
    int finished = 0;
    const Callback<> count(camera, [&] { ++finished; });
    camera->FocusSmoothly({5, 1}, focus, true, count);
    EXPECT_TRUE(camera->Focusing());
    RunSeconds(1);
    // Only the Y axis is followed: the target's 1 plus the offset's 2 makes 3, and x stays at 0.
    // The setting's fov is taken off the camera's own, 90 less 30.
    EXPECT_EQ(camera->Position(), Vec3(0, 3, -4.5));
    EXPECT_FLOAT_EQ(camera->FOV(), 60);

    camera->ResetToStateBeforeFocusSmoothly({}, count);
    RunSeconds(1);
    EXPECT_EQ(camera->Position().y, 0);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 4.5);
    EXPECT_FALSE(camera->ProcessingFocus());

    camera->FocusSmoothly({5, 1}, focus, false, count);
    camera->Focus(FocusSettings(), {4, 4}, false);
    RunSeconds(1);
    // The focus and the return have each called back; the third was cut short by the instant one
    // and must not.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(camera->Position().x, 4);
    EXPECT_FLOAT_EQ(camera->FOV(), 90);
}

} // namespace
} // namespace trovelle
