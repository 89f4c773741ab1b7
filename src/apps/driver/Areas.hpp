#pragma once

#include "engine/scene/Node.hpp"

#include <optional>

// Where nodes lie on the screen, in pixels from the lower left.
namespace driver {

engine::Bounds ScreenArea();
/// What the node draws, or else what its children draw; none when it is all faded, clipped or off the screen.
std::optional<engine::Bounds> DrawnArea(const engine::Node& node);
/// Where to aim at the node: also colliders and rectangles that draw nothing count.
std::optional<engine::Bounds> AimedArea(const engine::Node& node);
/// The sprites of the world that are drawn after the node, over the point of the screen, front first.
std::vector<engine::Ref<engine::Node>> SpritesOver(const engine::Node& node, engine::Vec2 point);

} // namespace driver
