#include "engine/base/OwnFolder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace engine {
namespace {

/// As the system's own walk of a path gives up.
constexpr int mostLinks = 40;

/// An open folder, closed when this goes.
class OpenFolder {
public:
    explicit OpenFolder(int descriptor) : descriptor(descriptor) {}
    OpenFolder(OpenFolder&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFolder& operator=(OpenFolder&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~OpenFolder() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

/// Whether a link was made by this user or by the system: the system's links, such as a distribution's,
/// could be changed by its administrator only, who can change everything anyway.
bool IsTrusted(const struct stat& facts) {
    return facts.st_uid == geteuid() || facts.st_uid == 0;
}

/// Walks a path one entry at a time from an open folder, so that no entry is ever looked up through a
/// link that was not checked first.
class Walk {
public:
    FolderReach fault;

    /// The folder that the path leads to from `from`; an invalid one, with the fault set, when it fails.
    OpenFolder Follow(const OpenFolder& from, const std::filesystem::path& path) {
        OpenFolder reached(path.is_absolute() ? open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                                              : dup(from.Descriptor()));
        if (reached.Descriptor() < 0) {
            return Fail(FolderFault::Unmade, errno);
        }
        for (const std::filesystem::path& part : path.relative_path()) {
            if (part.empty() || part == ".") {
                continue;
            }
            reached = Step(reached, part.string());
            if (reached.Descriptor() < 0) {
                return reached;
            }
        }
        return reached;
    }

private:
    int links = 0;

    OpenFolder Fail(FolderFault why, int error) {
        if (fault.fault == FolderFault::None) {
            fault = {why, error ? error : EIO};
        }
        return OpenFolder(-1);
    }

    /// The entry `name` of the folder, made when it is missing.
    OpenFolder Step(const OpenFolder& folder, const std::string& name) {
        struct stat facts{};
        if (fstatat(folder.Descriptor(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return Fail(FolderFault::Unmade, errno);
            }
            // Made closed, so that nothing is ever open to others in between.
            if (mkdirat(folder.Descriptor(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
                return Fail(FolderFault::Unmade, errno);
            }
        } else if (S_ISLNK(facts.st_mode)) {
            return Through(folder, name, facts);
        }
        // Not following a link, should one have taken the entry's place since it was looked at.
        OpenFolder entry(
            openat(folder.Descriptor(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        return entry.Descriptor() < 0
                   ? Fail(errno == ELOOP ? FolderFault::Foreign : FolderFault::Unmade, errno)
                   : std::move(entry);
    }

    OpenFolder Through(const OpenFolder& folder, const std::string& name, const struct stat& facts) {
        if (!IsTrusted(facts)) {
            return Fail(FolderFault::Foreign, EPERM);
        }
        if (++links > mostLinks) {
            return Fail(FolderFault::Unmade, ELOOP);
        }
        std::string target(static_cast<size_t>(facts.st_size) + 1, '\0');
        const ssize_t length = readlinkat(folder.Descriptor(), name.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size()) {
            return Fail(FolderFault::Unmade, length < 0 ? errno : EAGAIN);
        }
        target.resize(static_cast<size_t>(length));
        return Follow(folder, target);
    }
};

} // namespace

FolderReach ReachOwnFolder(const std::filesystem::path& path) {
    Walk walk;
    const OpenFolder here(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const OpenFolder reached = walk.Follow(here, path);
    if (walk.fault.fault != FolderFault::None) {
        return walk.fault;
    }
    struct stat facts{};
    if (fstat(reached.Descriptor(), &facts) != 0) {
        return {FolderFault::Unmade, errno};
    }
    // One who may change every folder's modes, as an administrator, still takes none that is another's.
    if (facts.st_uid != geteuid()) {
        return {FolderFault::Foreign, EPERM};
    }
    return {};
}

} // namespace engine
