#pragma once

#include <filesystem>

namespace engine {

/// What keeps a folder from being taken as this user's own.
enum class FolderFault {
    None,
    /// It, or a folder on the way to it, could not be made or opened.
    Unmade,
    /// Another user owns it, or a link on the way to it: they could read what it holds, or lead the game into
    /// another folder than the one named.
    Foreign,
};

/// Whether a folder could be reached, and the system's error when it could not.
struct FolderReach {
    FolderFault fault = FolderFault::None;
    int error = 0;
};

/// Finds the folder, or makes it and the missing ones above it, each closed to others from the moment it
/// exists, one entry at a time without following a link that another user made: in a shared data home a
/// stranger's link would have the game take a folder of the player's that the stranger picked, close it and
/// write in it, and later move the game's data away by pointing elsewhere. A link of this user's own, or of
/// the system's, is followed, and checked the same way. Changes the modes of nothing that was already there.
[[nodiscard]] FolderReach ReachOwnFolder(const std::filesystem::path& path);

} // namespace engine
