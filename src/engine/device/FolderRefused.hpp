#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// Why the game cannot use its data folder, and so cannot start. Its `what()` is the English message for the
/// log; the game tells the player the same in the player's own language from the parts below.
class FolderRefused : public std::runtime_error {
public:
    enum class Cause {
        /// The folder cannot be made.
        Unmade,
        /// Nothing can be written in it: a read-only folder or disk, a full disk.
        Unwritable,
        /// Another copy of the game holds it.
        Held,
        /// The file system refuses the lock itself.
        Unlockable,
        /// Another user of the device owns it, and could read or change all that it holds.
        Foreign,
    };
    /// What the player can do about the system's error, beside what the cause says.
    enum class Remedy { FreeSpace, MakeWritable, CheckFolder };

    FolderRefused(Cause cause, const std::filesystem::path& folder, int error);

    Cause GetCause() const { return cause; }
    Remedy GetRemedy() const;
    const std::string& Folder() const { return folder; }
    /// The system's words for its error, such as "Read-only file system".
    std::string Reason() const;

private:
    Cause cause;
    std::string folder;
    int error;
};

} // namespace engine
