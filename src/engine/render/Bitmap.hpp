#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"

namespace engine {

/// A colour in eight bits a channel.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight alpha. Like everything else in the engine, rows count from the bottom.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; none when they are damaged or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The same, and none for a picture of more pixels than the bound, told before any is decoded.
    static std::optional<Bitmap> Decode(std::string_view bytes, int64_t pixelBound);
    std::string EncodePng() const;
    /// The longest file taken for a picture of at most so many pixels, so that a download stops there as it
    /// comes: a PNG or a JPEG of a quarter of them, as large as the slot that sets such a bound, holds at
    /// most four bytes a pixel, and a megabyte is always taken.
    static size_t MostFileBytes(int64_t pixelBound);

    Vec2i Size() const { return size; }
    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    Bitmap Resized(Vec2i newSize) const;
    /// What lies outside this bitmap comes out clear.
    Bitmap Cropped(Vec2i lowerLeft, Vec2i newSize) const;

    bool operator==(const Bitmap&) const = default;

private:
    Bitmap(Vec2i size, std::vector<Pixel> pixels);

    Vec2i size{0};
    std::vector<Pixel> pixels;
};

} // namespace engine
