#pragma once

#include "engine/scene/Node.hpp"

#include <string>
#include <vector>

// The signs of the world that ask for the player's tap, the bubbles and a visitor's offer, as they lie over
// the figures and over one another in the frame that the screen shows now.
namespace driver {

/// Each bubble or offer that shows drawn over another bubble or a lock's badge, or over a neighbour, a
/// visitor, the avatar or the gift's box other than its own: the player reads one neighbour's "!" on
/// another's face as that one's, and two bubbles as one.
std::vector<std::string> SignsOverOthers();
/// The bubbles, offers, terraces' brooms and locks' badges of the world that are on now, whether they show or
/// not.
std::vector<engine::Ref<engine::Node>> AllSigns();
/// The avatar, the neighbours about, the visitors who stand still and the gift's box, whether they show or
/// not.
std::vector<engine::Ref<engine::Node>> AllFigures();

} // namespace driver
