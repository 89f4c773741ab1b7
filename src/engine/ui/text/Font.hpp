#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"

namespace engine {

/// A glyph of one of the faces.
struct GlyphId {
    uint16_t face = 0;
    uint16_t index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// A glyph as shaping chose and spaced it, in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The index of the character that it shows.
    int character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A glyph's distances from its edge, 128 on the edge and more inside, rows from the top.
struct GlyphField {
    Vec2i size{0};
    std::vector<uint8_t> distances;
    /// Where the field lies about the pen, in ems.
    Bounds box;
};

/// The interface's typeface, Quicksand Bold, with DejaVu Sans for the characters that it lacks.
namespace Font {

constexpr std::array facePaths = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr size_t faceCount = facePaths.size();
constexpr int fieldPixelsPerEm = 64;

// In ems.
constexpr float lineHeight = 1.25f;
/// From the top of a line, such that capitals sit in its middle.
constexpr float baseline = 0.975f;
/// How far a distance field reaches to either side of the edge.
constexpr float fieldReach = 0.1875f;

std::vector<ShapedGlyph> Shape(std::u32string_view text);
/// The letters that text is most often made of are drawn ahead on another thread from the first call on, so
/// that a screen full of new text does not wait for its glyphs.
GlyphField Rasterize(GlyphId glyph);

} // namespace Font
} // namespace engine
