#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Leaves the old content or the new, even if the process dies midway, and creates missing folders.
/// Logs the reason and returns false when it fails.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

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
