#include "game/devtools/replay/VirtualTouch.hpp"

#include "engine/Describe.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {

using engine::Gesture;
using engine::TouchPhase;

DESCRIBE(VirtualTouch, Component) {}

void VirtualTouch::TapAt(int finger, Vec2 position, bool pressed) {
    touches.at(finger) = {
        .finger = finger, .position = position, .phase = pressed ? TouchPhase::Began : TouchPhase::Ended};
    Gesture& gesture = gestures.at(finger);
    if (pressed && engine::EventSystem::Enabled()) {
        gesture.Press(touches[finger]);
    } else if (!pressed && gesture.IsRunning()) {
        gesture.Release();
    }
}

Task<> VirtualTouch::HoldClickOverSeconds(int finger, Vec2 from, Vec2 to, float seconds) {
    TapAt(finger, from, true);
    engine::Touch& touch = touches[finger];
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        touch.delta = engine::Lerp(touch.position, to, elapsed / seconds) - touch.position;
        touch.position += touch.delta;
        touch.phase = TouchPhase::Moved;
        if (gestures[finger].IsRunning()) {
            gestures[finger].Move(touch);
        }
        co_await engine::NextFrame();
    }
    TapAt(finger, touch.position, false);
}

void VirtualTouch::LetGo() {
    for (Gesture& gesture : gestures) {
        if (gesture.IsRunning()) {
            gesture.Cancel();
        }
    }
}

int VirtualTouch::TouchCount() const {
    return static_cast<int>(std::ranges::count_if(gestures, &Gesture::IsRunning));
}

} // namespace trovelle
