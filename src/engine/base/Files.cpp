/*
 * Reads and writes whole files, and keeps chosen folders to their owner. A write makes the
 * folders, puts the bytes into a draft beside the target, syncs it and renames it over the target,
 * so a failure before the rename leaves the target as it was. For an owner-only write the folder
 * first goes through CreatePrivateFolder, which creates, closes and then checks the owner, in that
 * order. ClosePrivateFolder walks a tree that already exists and moves foreign entries aside only
 * when the walk is over.
 */
#include "engine/base/Files.hpp"

#include "engine/base/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr mode_t ownerOnly = S_IRWXU;

/// Whether this user made it: a link, by the link itself.
bool IsOwn(const std::filesystem::path& path, bool followingLink) {
    struct stat facts{};
    const int found = followingLink ? stat(path.c_str(), &facts) : lstat(path.c_str(), &facts);
    // A path that cannot be examined counts as not the user's own.
    return found == 0 && facts.st_uid == geteuid();
}

/// Moves it out of the way under a name of its own beside it, so that nothing of ours reads, follows or
/// deletes what another user put there while the folder was open to them.
void SetAside(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Tries "x.not-yours", then "x.not-yours1" up to "x.not-yours99". The look before the
        // rename matters because rename replaces an existing file without a word.
        const std::string aside = path.string() + ".not-yours" + (attempt ? std::to_string(attempt) : "");
        if (access(aside.c_str(), F_OK) != 0 && std::rename(path.c_str(), aside.c_str()) == 0) {
            Log::Warning("Another user made {}; it is set aside as {}", path.string(), aside);
            return;
        }
    }
    Log::Error("Could not set aside {}, which another user made", path.string());
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take only part of the bytes, so the rest goes round again. An interrupted
        // one returns -1, which must remove nothing.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool WriteDurably(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    const mode_t mode = access == FileAccess::Owner ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) {
        return false;
    }
    // A draft that an earlier crash left behind keeps the mode it was made with.
    const bool narrowed = access == FileAccess::Shared || fchmod(descriptor, mode) == 0;
    // Synced before the caller renames the draft, so that the final name does not come to stand
    // for bytes that the disk has yet to receive.
    const bool synced = narrowed && WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // Close comes first in the condition, so the descriptor is released even when an earlier step
    // failed.
    return close(descriptor) == 0 && synced;
}

bool CreateFolders(const std::filesystem::path& path, FileAccess access) {
    if (access == FileAccess::Shared) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        // True even if the folders could not be made: opening the draft then fails and reports it.
        return true;
    }
    return CreatePrivateFolder(path);
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // An empty file gives an empty string, not none. One that shrank after its size was taken
    // fails here.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    // In the target's own folder, because rename cannot move a file between file systems.
    const std::string draft = path.string() + ".part";
    if (CreateFolders(path.parent_path(), access) && WriteDurably(draft, bytes, access) &&
        std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    Log::Error("Could not write {}: {}", path.string(), std::strerror(errno));
    std::filesystem::remove(draft, ignored);
    return false;
}

bool CreatePrivateFolder(const std::filesystem::path& path) {
    // A bare file name has an empty parent path. It means the current folder, whose mode stays
    // untouched.
    if (path.empty()) {
        return true;
    }
    std::filesystem::path reached;
    for (const std::filesystem::path& part : path) {
        // For "/a/b" this tries "/", "/a" and "/a/b"; those that exist pass with EEXIST and keep
        // their modes.
        reached /= part;
        // Each folder is made closed, so that nothing is ever open to others in between.
        if (mkdir(reached.c_str(), ownerOnly) != 0 && errno != EEXIST) {
            Log::Error("Could not create {}: {}", reached.string(), std::strerror(errno));
            return false;
        }
    }
    // Only the last folder is narrowed here, as it may have existed with a wider mode.
    if (chmod(path.c_str(), ownerOnly) != 0) {
        Log::Error("Could not close {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    // One that may change its modes need not be its own, as for an administrator.
    if (!IsOwnFolder(path)) {
        Log::Error("Could not take {}: it belongs to another user", path.string());
        return false;
    }
    return true;
}

bool IsOwnFolder(const std::filesystem::path& path) {
    return std::filesystem::is_directory(path) && IsOwn(path, true);
}

void ClosePrivateFolder(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr fs::perms othersAll = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    fs::permissions(path, othersAll, fs::perm_options::remove, error);
    // Collected first and renamed after the walk, so that the iterator does not meet entries
    // changing their names under it.
    std::vector<fs::path> foreign;
    for (fs::recursive_directory_iterator each(path, error), end; !error && each != end;
         each.increment(error)) {
        if (!IsOwn(each->path(), false)) {
            foreign.push_back(each->path());
            each.disable_recursion_pending();
            continue;
        }
        // The link's own status, which is neither folder nor regular file, keeps links out of the
        // change below, since permissions would follow them.
        const fs::file_status status = each->symlink_status(error);
        if (!error && (fs::is_directory(status) || fs::is_regular_file(status)) &&
            (status.permissions() & othersAll) != fs::perms::none) {
            fs::permissions(each->path(), othersAll, fs::perm_options::remove, error);
        }
    }
    if (error) {
        Log::Error("Could not close all that {} holds: {}", path.string(), error.message());
    }
    std::ranges::for_each(foreign, SetAside);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // Replaces the X's in place, so the name holds the real path afterwards.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "Could not create " + name);
    }
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace engine
