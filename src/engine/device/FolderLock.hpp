#pragma once

#include <filesystem>

namespace engine {

/// Holds a data folder for this process alone, or refuses to: two copies of the game on one folder would
/// overwrite each other's saves. The folder itself is locked, not a file in it, so that deleting whatever the
/// folder holds lets no second copy in. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws a `FolderRefused`, having written nothing, when another process holds the folder or the system
    /// refuses the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

} // namespace engine
