#pragma once

#include "engine/input/Gesture.hpp"
#include "engine/input/Input.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Two make-believe fingers. Whatever handles pointer events feels them. Code that polls Input, as the
/// cameras do to zoom, feels them only in a pinch.
class VirtualTouch : public Component {
public:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    /// Tells the fingers of a replayed pinch from the real ones in Input.
    static bool IsMakeBelieve(const engine::Touch& touch);

    void TapAt(int finger, Vec2 position, bool pressed);
    /// Presses, drags and lets go.
    Task<> HoldClickOverSeconds(int finger, Stroke stroke, float seconds);
    Task<> PinchOverSeconds(Stroke first, Stroke second, float seconds);
    /// Lifts both fingers without a click.
    void LetGo();

    int TouchCount() const;
    const engine::Touch& GetTouch(int finger) const { return touches.at(finger); }

private:
    void OnDisable() override;

    bool isPinching = false;
    std::array<engine::Touch, 2> touches;
    std::array<engine::Gesture, 2> gestures;

    DESCRIBED(VirtualTouch);
};

} // namespace trovelle
