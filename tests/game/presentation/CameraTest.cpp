/*
 * Moves the world camera by simulated fingers and wheel and by direct calls, then reads its
 * position and the size of its view. Panning, gliding, focusing and limits all act on that one
 * position, so the tests mostly check which of them wins. Each test starts at the origin with
 * bounds of 100 units to every side, wide enough not to get in the way.
 */
#include "engine/input/EventTrigger.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "game/presentation/camera/CameraBoundsProvider.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "support/Fingers.hpp"

namespace trovelle {
namespace {
using namespace support;

class WorldCamera : public testing::Test {
protected:
    WorldCamera() {
        camera = Build(R"({"use": "scenes/game/world/Cameras"})")->GetComponentInChildren<CameraController>();
        camera->BoundsProvider()->SetBounds({{-100, -100}, {100, 100}});
        camera->Initialize("Academy");
        RunFrames(2);
    }

    // The finger goes 300 pixels left in ten steps, which takes the view to the right, so x grows.
    void SwipeLeft() {
        Press(middle);
        MoveTo(middle - Vec2(300, 0), 10);
        Release();
    }

    float Zoom() const { return camera->CameraBrain()->OrthographicSize(); }

    Ref<CameraController> camera;
    const Vec2 middle = Vec2(engine::Screen::Size()) / 2.0f;
};

TEST_F(WorldCamera, FollowsTheFingerAndGlidesToRest) {
    SwipeLeft();
    const float released = camera->Position().x;
    // The view keeps up with the finger: its way in units is the finger's in pixels. What it
    // travels after the release is the glide.
    EXPECT_NEAR(released, 300 * camera->CameraBrain()->UnitsPerPixel(), 0.4);
    RunSeconds(2);
    EXPECT_GT(camera->Position().x, released + 1);
    EXPECT_EQ(camera->Velocity(), Vec2(0));
}

TEST_F(WorldCamera, FocusEndsAGlideAndReplacesAnEarlierFocus) {
    SwipeLeft();
    int arrivals = 0;
    // The replaced focus would add 10, so a count of 1 shows that only the second one arrived. A
    // glide that was still running would spoil the exact position.
    camera->Focus({9, 9}, 1, {camera, [&] { arrivals += 10; }});
    camera->Focus({-4, 2}, 0.5f, {camera, [&] { ++arrivals; }});
    RunSeconds(2);
    EXPECT_EQ(Vec2(camera->Position()), Vec2(-4, 2));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WorldCamera, RefusesPansThatAreSwitchedOff) {
    // The direction is the view's and not the finger's: a swipe to the left would take the view
    // right, which Left does not allow. Each switch is put back before the next is tried, so that
    // one alone refuses each swipe.
    camera->SetDraggableDirection(DragDirection::Left);
    SwipeLeft();
    camera->SetDraggableDirection(DragDirection::All);
    camera->PauseDrag();
    SwipeLeft();
    camera->ResumeDrag();
    camera->SetInteractable(false);
    SwipeLeft();
    EXPECT_EQ(camera->Position().x, 0);
}

TEST_F(WorldCamera, PassesTapsToWhatLiesBehindItsSurface) {
    // The box stands at the origin, right under the middle of the screen. A tap there reaches it,
    // while a swipe that begins on it neither counts as a tap nor pans.
    const auto thing = Build(R"({"BoxCollider": {}, "EventTrigger": {}})");
    int taps = 0;
    thing->GetComponent<engine::EventTrigger>()->onPointerClick.Add(thing, [&](auto&) { ++taps; });
    Tap(middle);
    SwipeLeft();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(camera->Position().x, 0);
}

// A finger on something that the view does not pan from is handed over only while another finger is down, to
// pinch; once the other finger lifts, the one left does not move the view.
TEST_F(WorldCamera, ADragTakenToPinchNeverPans) {
    engine::PointerEvent event;
    // With no finger down there is nothing to pinch with, so the drag is turned away.
    EXPECT_FALSE(camera->TakePinchingDrag(event));
    engine::Input::FeedTouchDown(0, middle - Vec2(50, 0));
    engine::Input::FeedTouchDown(1, middle + Vec2(50, 0));
    RunFrames();
    EXPECT_TRUE(camera->TakePinchingDrag(event));
    engine::Input::FeedTouchUp(1, middle + Vec2(50, 0));
    RunFrames(2);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    // This drag would carry the view 300 pixels if the remaining finger could pan.
    event.delta = Vec2(-300, 0);
    camera->OnDrag(event);
    RunFrames();
    EXPECT_EQ(camera->Position().x, 0);
}

// A pinch changes the size by a twentieth of a unit for each pixel by which the fingers part, and a notch of
// the wheel by a few tenths.
TEST_F(WorldCamera, PinchesByTheFingersDistanceAndTheWheelGently) {
    Press(middle - Vec2(50, 0));
    MoveTo(middle - Vec2(80, 0), 3);
    engine::Input::FeedTouchDown(1, middle + Vec2(50, 0));
    RunFrames();
    // Taken once both fingers are down, 130 pixels apart. The second then moves 20 further, and 20
    // twentieths make the view 1 unit smaller.
    const float before = Zoom();
    engine::Input::FeedTouchMove(1, middle + Vec2(70, 0));
    RunFrames();
    EXPECT_NEAR(Zoom(), before - 1, 0.01);
    engine::Input::FeedTouchUp(1, middle + Vec2(70, 0));
    Release();

    engine::Input::FeedWheel(-1, middle);
    RunFrames();
    // One notch down adds 0.3 to the pinched size: -1 and 0.3 make -0.7.
    EXPECT_NEAR(Zoom(), before - 0.7f, 0.01);
}

TEST_F(WorldCamera, KeepsToALimitUntilItIsReset) {
    const auto room =
        Build(R"({"position": [20, 0], "PolygonCollider": {"points": [[-8,-5],[8,-5],[8,5],[-8,5]]}})");
    // The sizes allowed are 2 to 3, and the view first settles midway at 2.5.
    camera->SetCameraLimit({room->GetComponent<engine::PolygonCollider>(), 2, 3, room});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Zoom(), 2.5f);
    camera->ZoomOut();
    camera->SetPosition({20, 50});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Zoom(), 3);
    // The room reaches 5 up from its middle and the view at size 3 takes 3 of them, so the centre
    // stops at 2 although 50 was asked for.
    EXPECT_NEAR(camera->Position().y, 2, 0.01);

    camera->ResetMainConfinder();
    camera->SmoothZoomTo(1, 0.1f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Zoom(), 1);
    // The limit only held the view back: the height asked for earlier takes effect once it is
    // gone, and so does a size below 2.
    EXPECT_FLOAT_EQ(camera->Position().y, 50);
}

} // namespace
} // namespace trovelle
