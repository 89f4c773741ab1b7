#pragma once

#include <string>

namespace trovelle {

/// How a restore ended; only the first starts the game again.
enum class RestoreResult {
    Restarting,
    /// The text is no saved list, or a value in it is not of its variable's type.
    Unreadable,
    /// The version reset would wipe it, and everything else, at the next start.
    WouldBeWiped,
};

/// Restores a backup and starts the game again. Nothing that the old game writes on its way out reaches the
/// save. Any other result leaves everything as it was.
RestoreResult RestoreAndRestart(const std::string& backup);

} // namespace trovelle
