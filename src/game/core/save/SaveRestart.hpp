#pragma once

#include <string>

#include "game/Common.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

/// How a restore ended; only the first starts the game again.
enum class RestoreResult {
    Restarting,
    /// The text is no saved list, is longer than it may be, or a value in it is not of its variable's type.
    Unreadable,
    /// The version reset would wipe it, and everything else, at the next start.
    WouldBeWiped,
};

/// Restores a backup and starts the game again. Nothing that the old game writes on its way out reaches the
/// save. Any other result leaves everything as it was.
RestoreResult RestoreAndRestart(const std::string& backup);

/// Judges a backup of megabytes on another thread, so that the frames go on meanwhile: Restarting when it
/// passes, and then `read` holds what restoring it takes. The backup stays as it is.
Task<RestoreResult> JudgeOffFrame(std::shared_ptr<std::string> backup,
                                  std::shared_ptr<SaveManager::ReadAhead> read, size_t mostBytes = SIZE_MAX);
/// Puts a backup that passed in place, sealing the save, writes it on another thread and starts the game
/// again, which takes what the judging read. The game must let nothing change the save until this ends.
Task<> RestoreJudgedAndRestart(std::shared_ptr<std::string> backup,
                               std::shared_ptr<SaveManager::ReadAhead> read);
/// Both. The backup is given back, untouched, unless it is restored. A backup longer than so many bytes is
/// Unreadable.
Task<RestoreResult> RestoreOffFrameAndRestart(std::shared_ptr<std::string> backup,
                                              size_t mostBytes = SIZE_MAX);

} // namespace trovelle
