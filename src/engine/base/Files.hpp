#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Who may read a file or a folder.
enum class FileAccess {
    /// As the process's file mode mask allows.
    Shared,
    /// Its owner alone, from the moment it exists: for keys, tokens and mail.
    Owner,
};

/// Leaves the old content or the new, even if the process dies midway, and creates missing folders.
/// A file for its owner alone lies in a folder for its owner alone.
/// Logs the reason and returns false when it fails.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Shared);

/// Creates the folder and the missing ones above it, open to their owner alone; an existing folder is closed
/// to everyone else. Logs the reason and returns false when it fails, or when the folder belongs to another
/// user.
[[nodiscard]] bool CreatePrivateFolder(const std::filesystem::path& path);

/// Whether it is a folder, or a link to one, that this user owns.
bool IsOwnFolder(const std::filesystem::path& path);

/// Takes from an existing folder, and from every folder and file in it, all that anyone but their owner may
/// do with them. What the owner may do stays: a folder that its owner keeps unwritable stays so. A link of
/// the user's own is left alone, and so is where it leads, which may lie outside. What another user made in
/// it, while it was open to them, is set aside under a name ending in ".not-yours" and logged: a link, a
/// file or a folder with all it holds. Logs what it cannot close.
void ClosePrivateFolder(const std::filesystem::path& path);

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine
