#pragma once

#include <optional>

#include "game/Common.hpp"

namespace trovelle {

class BubbleInView;

// What the rules that place a `BubbleInView` share, each rule in a file of its own: the bubbles that are on,
// the rim about each, and the boxes on the screen that they are judged by, in pixels from the lower left.

/// Around where it stands, for the rim of the bubble that a collider leaves out and for the bob that grows
/// what it draws, in units of the world.
constexpr float rimUnits = 0.1f;

/// The bubbles that are on, for those that keep off them.
extern Global<std::vector<Ref<BubbleInView>>> bubblesOn;

/// The box between two corners, whichever way round they are given.
engine::Bounds Spanning(Vec2 a, Vec2 b);

/// The box that holds both; the second alone while there is no first.
engine::Bounds Joined(const std::optional<engine::Bounds>& a, const engine::Bounds& b);

/// Where both allow it goes; none where the first allows nothing. Two that share nothing leave a box that
/// nothing fits in.
std::optional<engine::Bounds> Within(const std::optional<engine::Bounds>& first,
                                     const std::optional<engine::Bounds>& second);

/// The shortest way that takes the box wholly off the screen, in pixels.
Vec2 OffScreen(const engine::Bounds& box, const engine::Bounds& screen);

/// The shortest way that takes the box wholly off the screen, in pixels; none when it is off already or shows
/// whole, clear of the areas.
Vec2 OutOfScreen(const engine::Bounds& box, const engine::Bounds& screen,
                 const std::vector<engine::Bounds>& areas = {});

/// Whether the box, moved so far, lies whole on the screen and clear of the areas.
bool ClearAt(const engine::Bounds& box, Vec2 way, const std::vector<engine::Bounds>& areas,
             const engine::Bounds& screen);

/// Whether the box, shrunk by so much each way, lies over any of the figures by more than a sliver.
bool OverAny(const engine::Bounds& box, float shrink, const std::vector<engine::Bounds>& figures);

} // namespace trovelle
