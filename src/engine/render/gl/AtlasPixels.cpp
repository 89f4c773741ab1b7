/*
 * Prepares bitmaps for storage in an atlas: colours are weighted by alpha, smaller copies are
 * made, and borders are repeated outwards. No state is kept between calls; only the alpha step
 * changes its bitmap in place, while halving and padding return new ones. Alpha weighting belongs
 * before halving, because halving averages each channel by itself. The border can be had either as
 * part of one padded bitmap or as four separate strips, and both give the same pixels.
 */
#include "engine/render/gl/AtlasPixels.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

// A large backdrop holds millions of pixels, and a screen that opens waits for them, so these work on whole
// rows through plain pointers: checked indexing on every pixel would cost it several times as long.

void AtlasPixels::Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        // Most pixels of a picture are wholly opaque or wholly clear.
        if (pixel.a == std::numeric_limits<uint8_t>::max()) {
            continue;
        }
        if (pixel.a == 0) {
            pixel = {};
            continue;
        }
        const int alpha = pixel.a;
        // Adding 127 before the division rounds to the nearest: 200 at alpha 128 gives 25727 /
        // 255, so 100. A channel of 255 becomes exactly alpha, so no result exceeds its alpha.
        const auto scaled = [alpha](int channel) {
            return static_cast<uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

bool AtlasPixels::IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(
        bitmap.Pixels(), [](const Pixel& pixel) { return pixel.a == std::numeric_limits<uint8_t>::max(); });
}

// Colours must already be multiplied by alpha, or the hidden colour of clear pixels would bleed
// into the mean at full weight.
Bitmap AtlasPixels::Halved(const Bitmap& full) {
    const Vec2i size = full.Size();
    // Rounding up keeps an odd last row or column: a width of 5 gives 3, and a width of 1 stays 1.
    Bitmap half((size + 1) / 2);
    const Pixel* source = full.Pixels().data();
    Pixel* target = half.Pixels().data();
    for (int y = 0; y < half.Size().y; ++y) {
        const Pixel* low = source + static_cast<size_t>(2 * y) * size.x;
        const Pixel* high = source + static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x;
        Pixel* row = target + static_cast<size_t>(y) * half.Size().x;
        for (int x = 0; x < half.Size().x; ++x) {
            const int left = 2 * x;
            // At width 5 the last target pixel has left 4, and right is held at 4 too, so the read
            // stays inside the row.
            const int right = std::min(left + 1, size.x - 1);
            const auto mean = [&](uint8_t Pixel::* channel) {
                return static_cast<uint8_t>((low[left].*channel + low[right].*channel + high[left].*channel +
                                             high[right].*channel + 2) /
                                            4);
            };
            row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// The bitmap needs at least one pixel each way, as the edge pixels are read without a check.
Bitmap AtlasPixels::Padded(const Bitmap& bitmap) {
    const Vec2i size = bitmap.Size();
    Bitmap padded(size + 2 * atlasPadding);
    const int width = padded.Size().x;
    const Pixel* source = bitmap.Pixels().data();
    Pixel* target = padded.Pixels().data();
    for (int y = 0; y < padded.Size().y; ++y) {
        // With a padding of 1, a bitmap 3 high gives 5 rows, read from source rows 0, 0, 1, 2 and
        // 2. Clamping the row fills the corners as well.
        const Pixel* from =
            source + static_cast<size_t>(std::clamp(y - atlasPadding, 0, size.y - 1)) * size.x;
        Pixel* row = target + static_cast<size_t>(y) * width;
        std::fill_n(row, atlasPadding, from[0]);
        std::memcpy(row + atlasPadding, from, static_cast<size_t>(size.x) * sizeof(Pixel));
        std::fill_n(row + atlasPadding + size.x, atlasPadding, from[size.x - 1]);
    }
    return padded;
}

std::array<AtlasPixels::Edge, 4> AtlasPixels::Edges(const Bitmap& bitmap) {
    const Vec2i size = bitmap.Size();
    const int width = size.x + 2 * atlasPadding;
    Bitmap below({width, atlasPadding});
    Bitmap above({width, atlasPadding});
    for (int y = 0; y < atlasPadding; ++y) {
        for (int x = 0; x < width; ++x) {
            const int from = std::clamp(x - atlasPadding, 0, size.x - 1);
            below.At(x, y) = bitmap.At(from, 0);
            above.At(x, y) = bitmap.At(from, size.y - 1);
        }
    }
    Bitmap left({atlasPadding, size.y});
    Bitmap right({atlasPadding, size.y});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < atlasPadding; ++x) {
            left.At(x, y) = bitmap.At(0, y);
            right.At(x, y) = bitmap.At(size.x - 1, y);
        }
    }
    // For a 4 by 3 bitmap and a padding of 1, the strips are 6 by 1 at (0, 0) and (0, 4), then 1
    // by 3 at (0, 1) and (5, 1). They must match Padded pixel for pixel, so change both together.
    return {Edge{{0, 0}, std::move(below)}, Edge{{0, size.y + atlasPadding}, std::move(above)},
            Edge{{0, atlasPadding}, std::move(left)},
            Edge{{size.x + atlasPadding, atlasPadding}, std::move(right)}};
}

} // namespace engine
