#include "engine/base/ColorText.hpp"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"},  {"blue", "#0000ff"}, {"clear", "#00000000"}, {"cyan", "#00ffff"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
    {"orange", "#ffa500"}, {"red", "#ff0000"},  {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : namedColors) {
        if (name == text) {
            text = hex;
        }
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string ColorToText(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

} // namespace engine
