#pragma once

#include "engine/scene/Node.hpp"

#include <functional>
#include <optional>

// Where nodes lie on the screen, in pixels from the lower left.
namespace driver {

engine::Bounds ScreenArea();
/// What the node draws, or else what its children draw; none when it is all faded, clipped or off the screen.
std::optional<engine::Bounds> DrawnArea(const engine::Node& node);
/// What the node's sprites paint: each within its picture's outline where the picture has one, else its whole
/// rectangle, whose clear margins the eye does not see; canvases and particles left out. None when nothing of
/// them shows.
std::optional<engine::Bounds> PaintedArea(const engine::Node& node);
/// Where to aim at the node: also colliders and rectangles that draw nothing count.
std::optional<engine::Bounds> AimedArea(const engine::Node& node);
/// Whether, where the two overlap on the screen, the first is drawn after the second; none when they do not.
std::optional<bool> DrawnOver(const engine::Node& front, const engine::Node& back);
/// Whether much of one figure is drawn over the other, as one who stands behind another shows only a face.
bool AreDrawnInOneAnother(const engine::Node& one, const engine::Node& other);
/// The sprites of the world that are drawn after the node, over the point of the screen, front first.
std::vector<engine::Ref<engine::Node>> SpritesOver(const engine::Node& node, engine::Vec2 point);
/// The first drawable that the test accepts and that is drawn after some of what the node draws, over it on
/// the screen; none when nothing is.
engine::Ref<engine::Node> DrawnOverAny(const engine::Node& node,
                                       const std::function<bool(const engine::Node& drawn)>& counts);
/// The first thing at or below the root that draws over more of the area of the screen than so many pixels
/// each way, such as a button or a plate of the HUD that takes no touch; none when nothing does. A picture
/// that only takes touches draws nothing.
engine::Ref<engine::Node> DrawnWithinOver(const engine::Node& root, const engine::Bounds& area,
                                          engine::Vec2 leastPixels);

} // namespace driver
