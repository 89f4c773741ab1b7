/*
 * Turns a cause and an errno value into the exception's English message and a remedy. The message
 * is composed once, in the constructor, while the error number is kept so that the remedy and the
 * reason can be worked out again on request. Only the message for an unwritable folder takes its
 * advice from the remedy; the other causes carry advice of their own.
 */
#include "engine/device/FolderRefused.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string InEnglish(FolderRefused::Remedy remedy) {
    switch (remedy) {
        case FolderRefused::Remedy::FreeSpace:
            return "Free some space on the disk and start the game again.";
        case FolderRefused::Remedy::MakeWritable:
            return "Make that folder writable and start the game again.";
        case FolderRefused::Remedy::CheckFolder:
            return "Check that folder and start the game again.";
    }
    return {};
}

// A held or foreign folder leaves the reason out, since there the cause alone explains the
// refusal.
std::string InEnglish(FolderRefused::Cause cause, FolderRefused::Remedy remedy, const std::string& folder,
                      const std::string& reason) {
    switch (cause) {
        case FolderRefused::Cause::Unmade:
            return fmt::format(
                "The game cannot make its data folder {} ({}). Make the folder above it writable, "
                "or free some space, and start the game again.",
                folder, reason);
        case FolderRefused::Cause::Unwritable:
            return fmt::format("The game cannot write its saved game in {} ({}). {}", folder, reason,
                               InEnglish(remedy));
        case FolderRefused::Cause::Held:
            return "The game is already running. Close the other copy and try again.";
        case FolderRefused::Cause::Unlockable:
            return fmt::format(
                "The game cannot lock its saved game in {} ({}), and without the lock a second "
                "copy could overwrite it. Keep the game's data on a disk of this device and start "
                "the game again.",
                folder, reason);
        case FolderRefused::Cause::Foreign:
            return fmt::format(
                "The game's data folder {} belongs to another user of this device, who could read or change "
                "your saved game. Move it away and start the game again.",
                folder);
    }
    return {};
}

// Groups errno values by what the player can do: ENOSPC and EDQUOT (a used-up quota) both call for
// freeing space. Any other value, such as ENOTDIR when the path is a file, falls to CheckFolder.
FolderRefused::Remedy RemedyFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return FolderRefused::Remedy::FreeSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return FolderRefused::Remedy::MakeWritable;
        default:
            return FolderRefused::Remedy::CheckFolder;
    }
}

} // namespace

// The base is built before the members, so the message is made from the parameters, which share
// the members' names.
FolderRefused::FolderRefused(Cause cause, const std::filesystem::path& folder, int error)
    : std::runtime_error(InEnglish(cause, RemedyFor(error), folder.string(), std::strerror(error))),
      cause(cause),
      folder(folder.string()),
      error(error) {}

FolderRefused::Remedy FolderRefused::GetRemedy() const {
    return RemedyFor(error);
}

// The returned string is a copy, as a later strerror call may overwrite the buffer it came from.
std::string FolderRefused::Reason() const {
    return std::strerror(error);
}

} // namespace engine
