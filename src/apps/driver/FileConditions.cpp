#include "apps/driver/Command.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Bitmap.hpp"

#include <fmt/format.h>

namespace driver {
namespace {

/// The size of a picture that the game wrote into its data folder, as "1024x1024"; nothing when the file is
/// missing or holds no picture.
std::optional<std::string> PictureSize(const std::string& path) {
    const auto bytes = engine::ReadFile(engine::Device::DataFolder() / path);
    const auto picture = bytes ? engine::Bitmap::Decode(*bytes) : std::nullopt;
    if (!picture) {
        return std::nullopt;
    }
    return fmt::format("{}x{}", picture->Size().x, picture->Size().y);
}

const Condition picture("picture PATH = SIZE", [](Arguments& words) {
    const std::string path = words.Word("a file of the data folder");
    return Condition::ReadComparison(words, [path] { return PictureSize(path); });
});

} // namespace
} // namespace driver
