#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The way in which a finger may move to pan.
NAMED_ENUM(DragDirection, Left, Right, Up, Down, All, None);
NAMED_ENUM(DragAxis, Horizontal, Vertical, All);

/// The part of a finger's move that pans; none when it goes in a direction that is not allowed.
std::optional<Vec2> PanOf(Vec2 delta, DragAxis axis, DragDirection direction);

/// Keeps a camera moving for a moment after the finger has let go.
class Glide {
public:
    Vec2 Velocity() const { return velocity; }
    void Stop() { velocity = Vec2(0); }
    /// Call once a frame. While the finger holds it measures the speed; afterwards it gives how far to move.
    Vec2 Step(Vec2 position, bool held, float seconds);

private:
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity{0};
    Vec2 previousPosition{0};

    DESCRIBED(Glide);
};

/// Passes the taps that a camera's input surface takes on to whatever lies behind it.
class TapForwarder {
public:
    void Down(engine::PointerEvent& event);
    void Up(engine::PointerEvent& event) const;
    void Click(engine::PointerEvent& event) const;
    /// Whether something took the last press.
    bool HasTarget() const { return bool(target); }
    void Forget() { target = nullptr; }

private:
    Ref<Node> target;
    engine::RaycastHit hit;
};

} // namespace trovelle
