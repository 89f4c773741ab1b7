#pragma once

#include "engine/input/Gesture.hpp"
#include "engine/input/Input.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Two make-believe fingers. Whatever handles pointer events feels them; code that polls Input does not.
class VirtualTouch : public Component {
public:
    void TapAt(int finger, Vec2 position, bool pressed);
    /// Presses, drags and lets go.
    Task<> HoldClickOverSeconds(int finger, Vec2 from, Vec2 to, float seconds);
    /// Lifts both fingers without a click.
    void LetGo();

    int TouchCount() const;
    const engine::Touch& GetTouch(int finger) const { return touches.at(finger); }

private:
    std::array<engine::Touch, 2> touches;
    std::array<engine::Gesture, 2> gestures;

    DESCRIBED(VirtualTouch);
};

} // namespace trovelle
