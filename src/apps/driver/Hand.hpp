#pragma once

#include "apps/driver/Simulation.hpp"

namespace driver {

/// Makes a player's gestures, frame by frame and at a player's speed.
class Hand {
public:
    explicit Hand(Simulation& game) : game(game) {}

    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Two fingers at the middle of the screen move that much further apart, or closer when negative.
    void Pinch(float pixels);
    void PressKey(const std::string& name);

private:
    void Touch(engine::WindowEvent::Kind kind, int finger, engine::Vec2 point);

    Simulation& game;
};

} // namespace driver
