/*
 * Numbers a new asset's name one above the highest copy in use, so gaps stay open: beside "Chair"
 * and "Chair (5)", "Chair" becomes "Chair (6)".
 */
#include "game/core/loading/AssetCreationArgs.hpp"

#include "engine/base/Text.hpp"

namespace trovelle {
namespace {

/// 0 for the name itself, k for "name (k)", and none for any other.
std::optional<int> CopyNumber(std::string_view used, const std::string& name) {
    const std::string opening = name + " (";
    if (used.starts_with(opening) && used.ends_with(')')) {
        return engine::ParseInt(used.substr(opening.size(), used.size() - opening.size() - 1));
    }
    return used == name ? std::optional(0) : std::nullopt;
}

} // namespace

void AssetCreationArgs::ValidateName(const std::vector<std::string>& namesInUse) {
    if (engine::IsBlank(name)) {
        name = "Unnamed";
        return;
    }
    std::optional<int> highest;
    for (const std::string& used : namesInUse) {
        // An empty optional compares lower than any number, so names that are no copies leave the
        // highest as it is.
        highest = std::max(highest, CopyNumber(used, name));
    }
    if (highest) {
        // Widened first, so that adding one to the largest int cannot overflow.
        name = engine::Format("{0} ({1})", name, int64_t{*highest} + 1);
    }
}

} // namespace trovelle
