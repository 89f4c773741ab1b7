/*
 * Builds paths for the kept pictures, bounds their room and deletes the unused ones. The disk
 * holds two levels, a folder named by a game's id and that game's files inside it, and nothing is
 * cached in memory. MediaPath checks both names before joining them, and HasRoomFor has to be
 * asked before a write, since it reserves nothing.
 */
#include "game/marketing/crosspromo/CrossPromoStorage.hpp"

#include "engine/base/Search.hpp"
#include "engine/device/Device.hpp"

namespace trovelle::CrossPromoStorage {
namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    return engine::Device::DataFolder() / "crosspromo";
}

bool IsPlainName(const std::string& name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the searched set; a plain C string would end before it.
    // "a/b" is refused, "a.png" passes.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::error_code missing;
    // A folder that cannot be opened gives no entries. Gathering them first lets the cleanup
    // delete files without disturbing a running iterator.
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

uintmax_t FolderBytes() {
    uintmax_t bytes = 0;
    std::error_code unreadable;
    for (const fs::path& folder : Entries(Folder())) {
        for (const fs::path& file : Entries(folder)) {
            const uintmax_t size = fs::file_size(file, unreadable);
            // On failure file_size returns the largest uintmax_t, which would wrap the sum.
            bytes += unreadable ? 0 : size;
        }
    }
    return bytes;
}

} // namespace

bool HasRoomFor(uintmax_t bytes) {
    // Seven sizes of a few games, the largest a full screen's picture.
    constexpr uintmax_t mostFolderBytes = uintmax_t{48} << 20;
    // What the save and the preferences may still need after a picture is written.
    constexpr uintmax_t keptFreeBytes = uintmax_t{256} << 20;
    std::error_code unknown;
    const fs::space_info disk = fs::space(engine::Device::DataFolder(), unknown);
    // A picture of 2 MiB needs 258 MiB free.
    if (unknown || disk.available < bytes + keptFreeBytes) {
        Log::Warning("[CrossPromo] no picture of {} bytes is kept: the disk has {} bytes free", bytes,
                     unknown ? 0 : disk.available);
        return false;
    }
    // With 46 MiB kept, a picture of 2 MiB still fits exactly.
    if (FolderBytes() + bytes > mostFolderBytes) {
        Log::Warning("[CrossPromo] no picture of {} bytes is kept: the pictures already take their room",
                     bytes);
        return false;
    }
    return true;
}

std::optional<fs::path> MediaPath(const std::string& appId, const std::string& filename) {
    if (!IsPlainName(appId) || !IsPlainName(filename)) {
        return std::nullopt;
    }
    return Folder() / appId / filename;
}

void CleanupCrossPromoStorage(const std::vector<CrossPromoPromotedApplication>& crossSale) {
    std::error_code ignored;
    for (const fs::path& folder : Entries(Folder())) {
        const auto* app =
            engine::FirstOrNull(crossSale, [&](const auto& each) { return each.id == folder.filename(); });
        for (const fs::path& file : Entries(folder)) {
            // A folder of no listed game loses all its files, so an empty list clears every
            // folder.
            if (!app ||
                std::ranges::count(app->media, file.filename().string(), &CrossPromoMedia::filename) == 0) {
                Log::Info("[CrossPromo] removing unused media: {}", file.string());
                fs::remove(file, ignored);
            }
        }
        if (!app) {
            // This removes only an empty folder: if a file could not be deleted, its folder stays
            // too.
            fs::remove(folder, ignored);
        }
    }
}

} // namespace trovelle::CrossPromoStorage
