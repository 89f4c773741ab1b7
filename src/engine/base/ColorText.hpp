#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.hpp"

namespace engine {

/// Reads "#rrggbb", "#rrggbbaa" or a plain colour name such as "red".
std::optional<Color> ParseColor(std::string_view text);

/// Writes "#RRGGBBAA".
std::string ColorToText(Color color);

} // namespace engine
