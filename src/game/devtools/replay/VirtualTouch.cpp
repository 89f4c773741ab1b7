/*
 * Plays made-up touches by one of two routes. A single stroke drives a Gesture directly, while a
 * pinch feeds two fingers into Input, for code that reads touches there. isPinching picks the
 * route at each step of a stroke, so it has to keep its value from press to release.
 */
#include "game/devtools/replay/VirtualTouch.hpp"

#include "engine/Describe.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {

using engine::Gesture;
using engine::Input;
using engine::TouchPhase;

namespace {
/// In Input, beyond the numbers that real fingers get.
constexpr int firstFedFinger = 1'000'000;
} // namespace

DESCRIBE(VirtualTouch, Component) {}

bool VirtualTouch::IsMakeBelieve(const engine::Touch& touch) {
    return touch.finger == firstFedFinger || touch.finger == firstFedFinger + 1;
}

void VirtualTouch::TapAt(int finger, Vec2 position, bool pressed) {
    // at() throws for a finger out of range, before the unchecked indexing further on.
    touches.at(finger) = {
        .finger = finger, .position = position, .phase = pressed ? TouchPhase::Began : TouchPhase::Ended};
    Gesture& gesture = gestures.at(finger);
    if (isPinching) {
        (pressed ? Input::FeedTouchDown : Input::FeedTouchUp)(firstFedFinger + finger, position);
    } else if (pressed && engine::EventSystem::Enabled()) {
        // While the event system is off, the press is dropped; the gesture then does not run, so
        // the moves and the release of that stroke are skipped too.
        gesture.Press(touches[finger]);
    } else if (!pressed && gesture.IsRunning()) {
        gesture.Release();
    }
}

Task<> VirtualTouch::HoldClickOverSeconds(int finger, Stroke stroke, float seconds) {
    TapAt(finger, stroke.from, true);
    engine::Touch& touch = touches[finger];
    // With 0 seconds the loop is never entered, which leaves a plain tap at stroke.from and keeps
    // the division below from dividing by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        touch.delta = engine::Lerp(touch.position, stroke.to, elapsed / seconds) - touch.position;
        touch.position += touch.delta;
        touch.phase = TouchPhase::Moved;
        if (isPinching) {
            Input::FeedTouchMove(firstFedFinger + finger, touch.position);
        } else if (gestures[finger].IsRunning()) {
            gestures[finger].Move(touch);
        }
        co_await engine::NextFrame();
    }
    TapAt(finger, touch.position, false);
}

Task<> VirtualTouch::PinchOverSeconds(Stroke first, Stroke second, float seconds) {
    // Set before the strokes start, so that their presses go to Input, and cleared only after both
    // have lifted.
    isPinching = true;
    std::vector<Task<>> drags;
    drags.push_back(HoldClickOverSeconds(0, first, seconds));
    drags.push_back(HoldClickOverSeconds(1, second, seconds));
    co_await engine::WhenAll(std::move(drags));
    isPinching = false;
    // Input shows the lifted fingers in the next frame.
    co_await engine::Frames(2);
}

void VirtualTouch::OnDisable() {
    LetGo();
}

// A pinch stroke that still runs after this finds isPinching false and its gesture not running, so
// it sends nothing more.
void VirtualTouch::LetGo() {
    if (std::exchange(isPinching, false)) {
        Input::FeedCancel();
    }
    for (Gesture& gesture : gestures) {
        if (gesture.IsRunning()) {
            gesture.Cancel();
        }
    }
}

int VirtualTouch::TouchCount() const {
    // A pinch bypasses the gestures, so its two fingers cannot be counted there.
    return isPinching ? 2 : static_cast<int>(std::ranges::count_if(gestures, &Gesture::IsRunning));
}

} // namespace trovelle
