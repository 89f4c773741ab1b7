/*
 * Turns PNG and JPEG bytes into eight-bit RGBA pixels, writes PNG back, and makes scaled and
 * cropped copies. The image library counts rows from the top and a bitmap from the bottom, so
 * decoding and encoding each turn the rows over. Decoding goes from signature to header size to
 * pixels and stops at the first that fails.
 */
#include "engine/render/Bitmap.hpp"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace engine {
namespace {

constexpr int channels = 4;
constexpr int longestSide = 16384;
constexpr int64_t mostPixels = 64'000'000;

// The decoder knows many formats; a file from outside gets to exercise only these two.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

} // namespace

Pixel Pixel::From(Color color) {
    // The cast cuts off, so the added half rounds to the nearest: 0.5 gives 128, and 1 gives 255.5
    // and so 255.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Vec2i size, Pixel fill) : size(glm::max(size, 0)) {
    pixels.assign(static_cast<size_t>(this->size.x) * this->size.y, fill);
}

Bitmap::Bitmap(Vec2i size, std::vector<Pixel> pixels) : size(size), pixels(std::move(pixels)) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return Decode(bytes, mostPixels);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int64_t pixelBound) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Vec2i size;
    // The header read fills in the size, so it has to come before the tests of it. A picture of
    // 16384 by 4000 passes the side limit, but its 65,536,000 pixels are too many.
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) ||
        std::max(size.x, size.y) > longestSide ||
        int64_t{size.x} * size.y > std::min(pixelBound, mostPixels)) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, channels), stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    // Filled row by row, from the bottom, the pixels are written once: a large picture's memory is slow to
    // touch the first time.
    static_assert(sizeof(Pixel) == channels);
    const auto* decodedPixels = reinterpret_cast<const Pixel*>(decoded.get());
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (int y = size.y - 1; y >= 0; --y) {
        const Pixel* row = decodedPixels + static_cast<size_t>(y) * size.x;
        pixels.insert(pixels.end(), row, row + size.x);
    }
    return Bitmap(size, std::move(pixels));
}

size_t Bitmap::MostFileBytes(int64_t pixelBound) {
    constexpr int64_t leastBytes = 1 << 20;
    // A bound of 500,000 gives 1,048,576 bytes, one of 4,000,000 gives just that, and larger ones
    // stop at 64,000,000.
    return static_cast<size_t>(std::clamp(pixelBound, leastBytes, mostPixels));
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (!IsEmpty()) {
        // The last row in memory is the top of the picture. The negative stride walks back from
        // it, so the file gets its rows top first without a flipped copy.
        const Pixel* topRow = &pixels[static_cast<size_t>(size.y - 1) * size.x];
        stbi_write_png_to_func(AppendBytes, &bytes, size.x, size.y, channels, topRow, -size.x * channels);
    }
    return bytes;
}

Bitmap Bitmap::Resized(Vec2i newSize) const {
    Bitmap resized(newSize);
    if (!IsEmpty() && !resized.IsEmpty()) {
        constexpr int alphaChannel = 3;
        stbir_resize_uint8_srgb(&pixels.front().r, size.x, size.y, 0, &resized.pixels.front().r, newSize.x,
                                newSize.y, 0, channels, alphaChannel, 0);
    }
    return resized;
}

Bitmap Bitmap::Cropped(Vec2i lowerLeft, Vec2i newSize) const {
    Bitmap cropped(newSize);
    // Only the overlap is copied. Taking 3 by 3 from (-1, -1) of a 4 by 4 bitmap reads 0 to 1 on
    // both axes and writes to 1 to 2; without an overlap the loops do not run.
    const Vec2i from = glm::max(lowerLeft, 0);
    const Vec2i to = glm::min(lowerLeft + newSize, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            cropped.At(x - lowerLeft.x, y - lowerLeft.y) = At(x, y);
        }
    }
    return cropped;
}

} // namespace engine
