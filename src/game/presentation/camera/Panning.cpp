/*
 * Works out how far a drag may pan, how a camera slows down after release, and what behind an
 * input surface gets a tap. Glide carries position and speed from frame to frame, and TapForwarder
 * keeps what Down found for Up and Click.
 */
#include "game/presentation/camera/Panning.hpp"

#include "engine/Describe.hpp"
#include "engine/input/EventSystem.hpp"

namespace trovelle {
namespace {

using engine::EventSystem;
using engine::PointerMessage;

constexpr float slowestGlideUnitsPerSecond = 1;
constexpr float velocityCatchUpPerSecond = 10;

// The delta is the finger's, which runs against the camera: Left accepts a finger going right. A
// zero delta passes for every direction but None.
bool Accepts(DragDirection direction, Vec2 delta) {
    switch (direction) {
        case DragDirection::Left:
            return delta.x >= 0;
        case DragDirection::Right:
            return delta.x <= 0;
        case DragDirection::Up:
            return delta.y >= 0;
        case DragDirection::Down:
            return delta.y <= 0;
        default:
            return direction == DragDirection::All;
    }
}

} // namespace

DESCRIBE(Glide) {
    type.Field("inertia", &Glide::inertia);
    type.Field("decelerationRate", &Glide::decelerationRate);
}

std::optional<Vec2> PanOf(Vec2 delta, DragAxis axis, DragDirection direction) {
    const Vec2 pan(axis == DragAxis::Vertical ? 0 : delta.x, axis == DragAxis::Horizontal ? 0 : delta.y);
    return Accepts(direction, pan) ? std::optional(pan) : std::nullopt;
}

Vec2 Glide::Step(Vec2 position, bool held, float seconds) {
    // The position is stored in free frames too, so the first held frame measures one step and not
    // the whole way since the last drag.
    const Vec2 moved = position - std::exchange(previousPosition, position);
    if (held) {
        velocity =
            inertia ? engine::Lerp(velocity, moved / seconds, seconds * velocityCatchUpPerSecond) : Vec2(0);
        return Vec2(0);
    }
    // At the default rate 0.0135 of the speed is left after a second, so 20 units a second drop
    // below the slowest glide in about 0.7 seconds.
    velocity *= std::pow(decelerationRate / 10, seconds);
    for (const int axis : {0, 1}) {
        if (std::abs(velocity[axis]) < slowestGlideUnitsPerSecond) {
            velocity[axis] = 0;
        }
    }
    return velocity * seconds;
}

void TapForwarder::Down(engine::PointerEvent& event) {
    hit = event.currentRaycast = event.pressRaycast = engine::Raycast(event.position, 1);
    const Ref<Node> pressed = EventSystem::SendUpwards(hit.node, PointerMessage::Down, event);
    // Where nothing takes the press, a node that handles only clicks still becomes the target;
    // with neither, Up and Click do nothing.
    target = pressed ? pressed : EventSystem::FindHandler(hit.node, PointerMessage::Click);
}

void TapForwarder::Up(engine::PointerEvent& event) const {
    if (target) {
        event.currentRaycast = hit;
        EventSystem::Send(target, PointerMessage::Up, event);
    }
}

void TapForwarder::Click(engine::PointerEvent& event) const {
    if (target) {
        event.currentRaycast = event.pressRaycast = hit;
        event.pointerPress = target;
        EventSystem::Send(target, PointerMessage::Click, event);
    }
}

} // namespace trovelle
