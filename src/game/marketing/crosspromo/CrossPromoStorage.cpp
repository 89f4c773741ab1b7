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
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::error_code missing;
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

} // namespace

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
            if (!app ||
                std::ranges::count(app->media, file.filename().string(), &CrossPromoMedia::filename) == 0) {
                Log::Info("[CrossPromo] removing unused media: {}", file.string());
                fs::remove(file, ignored);
            }
        }
        if (!app) {
            fs::remove(folder, ignored);
        }
    }
}

} // namespace trovelle::CrossPromoStorage
