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

} // namespace PlayerView

} // namespace trovelle
