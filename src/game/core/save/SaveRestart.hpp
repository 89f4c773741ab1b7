#pragma once

#include <string>

#include "game/Common.hpp"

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

/// The same, for a backup of megabytes: it is judged on another thread, so the frames go on meanwhile, and
/// only the one that ends puts it in place. The backup is given back, untouched, unless it is restored. The
/// game must let nothing change the save until this ends.
Task<RestoreResult> RestoreOffFrameAndRestart(std::shared_ptr<std::string> backup);

} // namespace trovelle
