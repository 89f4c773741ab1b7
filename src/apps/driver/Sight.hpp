#pragma once

#include "engine/scene/Node.hpp"

#include <optional>

/// What a player could see and touch in the current frame. Positions are pixels from the lower left.
namespace driver::Sight {

/// A text on the screen, without its tags and on one line.
struct Label {
    engine::Ref<engine::Node> node;
    std::string text;
    engine::Vec2 middle;
};

/// Front to back.
std::vector<Label> Labels();
/// A point at which a touch gets through to the node, as near its middle as can be.
std::optional<engine::Vec2> ReachablePoint(engine::Node& node);

/// Whether a touch area of the interface that draws nothing, such as the screen that holds off taps while a
/// hint shows, counts as lying over what it spans.
enum class Blank { Covers, SeenThrough };

/// What of the interface lies over the node, or that the edge of the screen cuts it off; none when it is in
/// full view.
std::optional<std::string> Cover(engine::Node& node, Blank blank = Blank::Covers);
/// What of the HUD is drawn over the node, a plate that takes no touch too, which the touches that find a
/// cover pass through; none when nothing of it is.
std::optional<std::string> UnderHud(const engine::Node& node);
/// What covers the node, by touch or by what of the HUD is drawn over it; none when it is in full view.
std::optional<std::string> Hidden(engine::Node& node, Blank blank = Blank::Covers);

/// Where the interface draws an opaque picture, such as a screen's panel, in pixels.
std::vector<engine::Bounds> Panels();
/// Whether those pictures lie over the whole of the area, so that the player sees nothing of what the world
/// draws there.
bool BehindInterface(const engine::Bounds& area, const std::vector<engine::Bounds>& panels);

/// A node that listens to touches, and where one gets through to it.
struct Touchable {
    engine::Ref<engine::Node> node;
    engine::Vec2 point;
};

std::vector<Touchable> Touchables();

/// The first touchable of the interface whose area is narrower or lower than so many pixels, with its size;
/// none when every one is large enough for a fingertip.
std::optional<std::string> SmallTarget(float pixels);

/// The texts and the touchables, one a line.
std::string Describe();

} // namespace driver::Sight
