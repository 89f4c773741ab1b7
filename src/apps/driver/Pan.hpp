#pragma once

#include "engine/scene/Node.hpp"

// How the driver moves the view in the player's stead.
namespace driver {

/// Brings the view onto the point over so many seconds, as the player's own pan would: the game then leaves
/// what stands in it for the player to bring into sight, as it does after a pan.
void PanTo(engine::Vec2 target, float seconds);

} // namespace driver
