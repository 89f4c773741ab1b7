#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The views in which the player meets what stands in the world: the zone's first view for what it shows, and
/// otherwise the view that a pan brings to the thing, centred on it as far as the zone's limits allow.
namespace PlayerView {

/// Where the view is when the zone begins.
Vec2 Arrival();
/// Where the view is when the player sees the area of the world.
Vec2 Around(const engine::Bounds& world);
/// Whether the area lies whole on the screen in that view, clear of its edges and of the HUD.
bool Shows(const engine::Bounds& world);
/// Whether something to be picked up that lies at the point is seen whole, as Shows says, with no prop of the
/// scenery standing before it.
bool ShowsPickupAt(Vec2 point);

/// The view near the centre, at that zoom, in which the own area of the world is seen whole and clear of the
/// HUD and of what else covers the screen there (in pixels), and in which as many of the other areas as can
/// be are seen so too, or not at all, so that nobody the view comes to stands under a button or a window or
/// is cut off by the screen's edge: of such views the nearest. The centre itself when none keeps the own area
/// so.
Vec2 ClearAround(Vec2 centre, float zoom, const engine::Bounds& own,
                 const std::vector<engine::Bounds>& others, const std::vector<engine::Bounds>& covers = {});

/// Of the points, those where a pickup would be seen; all of them when it would be seen at none.
template <class Point>
std::vector<Point> InSightFirst(const std::vector<Point>& points) {
    std::vector<Point> seen;
    std::ranges::copy_if(points, std::back_inserter(seen),
                         [](const Point& point) { return ShowsPickupAt(Vec2(point)); });
    return seen.empty() ? points : seen;
}

} // namespace PlayerView

} // namespace trovelle
