#pragma once

#include "engine/scene/Node.hpp"

#include <optional>
#include <string>
#include <vector>

// Whether the player sees a piece of litter well enough to tap it.
namespace driver {

/// What the piece paints on the screen, or else what it draws; none when nothing of it shows.
std::optional<engine::Bounds> LitterArea(const engine::Node& piece);

/// Which of the figures stands before much of the piece, and by how much, as a heap shows past her legs and
/// a tap on it finds her; none when no one does.
std::optional<std::string> LitterBehind(const engine::Node& piece, const engine::Bounds& area,
                                        const std::vector<engine::Ref<engine::Node>>& bodies);

/// Each piece of litter in view that much of the figure stands before.
std::vector<std::string> LitterHiddenBy(const engine::Node& figure);

} // namespace driver
