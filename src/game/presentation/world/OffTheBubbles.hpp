#pragma once

#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

/// Where a plate of the interface that lies over the world for a while, such as a notice or the photo mode's
/// hint, stands so as to hide none of the world's bubbles and lock badges.
namespace OffTheBubbles {

/// Puts the plate at its place, `at` in its parent, or moves it the shortest way from there to where it lies
/// over no bubble in sight, nobody about where it can, and none of the areas, all within `room` on the screen
/// and a little off its edges; where no place is clear, it stays at its place. It keeps `clearance` pixels
/// from the areas where it can, and touches them where only that is clear. Returns the bubbles' areas that it
/// kept off, in pixels.
std::vector<engine::Bounds> Place(engine::Rect& plate, Vec2 at, const std::vector<engine::Bounds>& areas,
                                  const engine::Bounds& room, float clearance = 0);

} // namespace OffTheBubbles

} // namespace trovelle
