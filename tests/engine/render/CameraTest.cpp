/*
 * Checks the conversion between screen and world, and that the main camera takes its place and
 * size from a virtual camera held inside a confining shape.
 */
#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/render/FollowCamera.hpp"
#include "engine/render/Screen.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

TEST(Camera, ConvertsWithYUp) {
    Screen::SetSize(Screen::defaultSize);
    support::Build(R"({"Camera": {"size": 4.5}, "position": [10, 20, -10]})");
    // A size of 4.5 is half the visible height, so 720 pixels show 9 units, 80 pixels each. The
    // left edge is then 640 / 80 = 8 units from the centre.
    EXPECT_EQ(Camera::Main()->ScreenToWorld({0, 720}), Vec2(2, 24.5f));
    EXPECT_EQ(Camera::Main()->WorldToScreen({14, 20}), Vec2(960, 360));
}

TEST(CameraBrain, FollowsWithinTheConfiner) {
    Screen::SetSize(Screen::defaultSize);
    const auto root = support::Build(R"({"children": [
        {"name": "Output", "Camera": {}, "CameraBrain": {}},
        {"name": "Limits", "PolygonRenderer": {"points": [[-20, -10], [-20, 10], [20, 10], [20, -10]]}},
        {"name": "Wanted", "VirtualCamera": {}, "CameraConfiner": {"shape": "@Limits"}}]})");
    const auto wanted = root->Find("Wanted");
    // At size 4.5 the view reaches 8 by 4.5 from its centre, which leaves the centre ±12 by ±5.5
    // inside the limits. At 10.5 it is taller than the shape, and y settles in the middle.
    const struct {
        float size;
        Vec2 position;
        bool confined;
        Vec2 expected;
    } cases[] = {
        {4.5f, {3, -2}, true, {3, -2}}, {4.5f, {50, 1}, true, {12, 1}},  {4.5f, {-50, 50}, true, {-12, 5.5f}},
        {10.5f, {1, 7}, true, {1, 0}},  {4.5f, {50, 1}, false, {50, 1}},
    };
    for (const auto& [size, position, confined, expected] : cases) {
        wanted->GetComponent<VirtualCamera>()->SetOrthographicSize(size);
        wanted->GetComponent<CameraConfiner>()->SetEnabled(confined);
        wanted->SetPosition(position);
        support::RunFrames();
        EXPECT_LT(glm::distance(Camera::Main()->VisibleBounds().Center(), expected), 0.01f) << position.x;
        EXPECT_EQ(Camera::Main()->OrthographicSize(), size);
    }
}

} // namespace
} // namespace engine
