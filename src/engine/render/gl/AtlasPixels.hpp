#pragma once

#include <array>

#include "engine/render/Bitmap.hpp"

namespace engine {

/// Each copy in the atlas repeats its edge this far, so that filtering never reaches a neighbour.
constexpr int atlasPadding = 1;

/// The pixel work of making a picture's copies for the atlas. It touches nothing else, so that the threads
/// that read pictures may do it.
struct AtlasPixels {
    /// Multiplies each colour by its alpha, rounding to the nearest.
    static void Premultiply(Bitmap& bitmap);
    /// Whether every pixel is opaque, which lets whatever the picture covers go undrawn.
    static bool IsOpaque(const Bitmap& bitmap);
    /// Each pixel the rounded mean of a square of four; an odd last row or column counts twice.
    static Bitmap Halved(const Bitmap& full);
    /// With its edge repeated atlasPadding pixels all round.
    static Bitmap Padded(const Bitmap& bitmap);

    /// A part of a padded copy, from the lower left of the whole.
    struct Edge {
        Vec2i lowerLeft{0};
        Bitmap pixels;
    };
    /// The padding of a padded copy alone, in four strips: below and above, with the corners, then left and
    /// right. With the bitmap atlasPadding in from the lower left, they make the padded copy.
    static std::array<Edge, 4> Edges(const Bitmap& bitmap);
};

} // namespace engine
