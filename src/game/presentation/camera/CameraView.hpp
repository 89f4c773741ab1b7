#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A view of the world that the game may come back to: where it looked, how close, and whether the player had
/// chosen it by panning or pinching.
struct CameraView {
    Vec2 position{0};
    float zoom = 0;
    bool players = false;
};

} // namespace trovelle
