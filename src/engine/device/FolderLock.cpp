/*
 * Ties an exclusive flock on the folder's own descriptor to the object's lifetime.
 */
#include "engine/device/FolderLock.hpp"

#include "engine/device/FolderRefused.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) {
        throw FolderRefused(FolderRefused::Cause::Unwritable, folder, errno);
    }
    // LOCK_NB makes a held folder fail at once instead of waiting for the other holder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // after errno is saved from being overwritten.
        close(descriptor);
        throw FolderRefused(
            error == EWOULDBLOCK ? FolderRefused::Cause::Held : FolderRefused::Cause::Unlockable, folder,
            error);
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

} // namespace engine
