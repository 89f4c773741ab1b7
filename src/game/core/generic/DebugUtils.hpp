#pragma once

#include <fmt/format.h>

namespace trovelle::DebugUtils {

/// Wraps a text in the log's colour tags.
inline std::string Colorize(std::string_view text, std::string_view color, bool bold = false) {
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

} // namespace trovelle::DebugUtils
