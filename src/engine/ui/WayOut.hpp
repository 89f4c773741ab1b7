#pragma once

#include <span>

#include "engine/base/Math.hpp"

namespace engine {

/// How a box on the screen is moved out from under areas that it must not lie under, such as the buttons of
/// a HUD, all in pixels.
struct WayOutRules {
    /// Kept between the box and each area, and between the box and the screen's edge.
    float gap = 0;
    /// Areas farther than this from the box cannot be in its way.
    float farthest = 0;
};

/// The smallest move that takes the box out of every area, a gap away, and keeps it on the screen; where none
/// is clear, the move that only brings it onto the screen. It is asked for many boxes in every frame that
/// the view moves, so it lives here, where it is built for speed.
Vec2 WayOut(const Bounds& box, std::span<const Bounds> areas, const Bounds& screen, WayOutRules rules);

} // namespace engine
