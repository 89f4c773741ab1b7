/*
 * Keeps one JSON document under each name in a private folder of the device's data folder;
 * reading, writing and removing all find it through the same path.
 */
#include "services/accounts/PrivateFile.hpp"

#include "engine/base/Files.hpp"
#include "engine/base/Log.hpp"
#include "engine/device/Device.hpp"

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Json;

fs::path Folder() {
    return engine::Device::DataFolder() / "private";
}

} // namespace

Json PrivateFile::Read(std::string_view name) {
    const auto text = engine::ReadFile(Folder() / name);
    return text ? Json::TryParse(*text).value_or(Json()) : Json();
}

void PrivateFile::Write(std::string_view name, const Json& content) {
    if (!engine::WriteFile(Folder() / name, content.Dump(), engine::FileAccess::Owner)) {
        engine::Log::Warning("This sign-in will not outlast the game");
    }
}

void PrivateFile::Remove(std::string_view name) {
    std::error_code ignored;
    // Given an error code, a removal that fails returns quietly instead of throwing.
    fs::remove(Folder() / name, ignored);
}

} // namespace services
