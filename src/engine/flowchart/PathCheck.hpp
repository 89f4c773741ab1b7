#pragma once

#include "engine/flowchart/Flowchart.hpp"

namespace engine {

/// Follows every path from the blocks that the game can start: the first, and those that no command leads to.
/// Gives the lines at which a path stops without having met a command of the wanted type.
std::vector<std::string> FindPathsWithout(const Flowchart& flowchart, const std::type_info& wanted);

} // namespace engine
