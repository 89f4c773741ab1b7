#pragma once

#include "engine/scene/Node.hpp"

#include <optional>
#include <string>

namespace trovelle {
class CharacterDragingController;
} // namespace trovelle

// Where a character's feet are, for whether it seems to stand in something.
namespace driver {

/// A solid sprite of the world, not of a character nor below `own`, drawn over the feet of the figure, such
/// as a flower bed, a mailbox or the arm of a sofa, or a solid prop painted over much of its legs beside
/// them; none when nothing is.
std::optional<std::string> DrawnOverFeet(const engine::Node& figure, const engine::Node* own = nullptr);
/// A piece of furniture whose cells hold the character's feet, other than the one it sits or stands at, or
/// something drawn over its feet; none when it stands clear.
std::optional<std::string> StandsIn(trovelle::CharacterDragingController& character);

} // namespace driver
