#include "engine/render/gl/AtlasPixels.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A bitmap whose pixel at (x, y) has red x, green y and blue its place in the rows.
Bitmap Numbered(Vec2i size) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            bitmap.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                               static_cast<uint8_t>(y * size.x + x), 255};
        }
    }
    return bitmap;
}

TEST(AtlasPixels, APaddedCopyRepeatsItsEdgesAndCorners) {
    const Bitmap source = Numbered({3, 2});
    const Bitmap padded = AtlasPixels::Padded(source);
    ASSERT_EQ(padded.Size(), Vec2i(5, 4));
    const struct {
        Vec2i at;
        Vec2i from;
    } cases[] = {{{0, 0}, {0, 0}}, {{4, 0}, {2, 0}}, {{0, 3}, {0, 1}}, {{4, 3}, {2, 1}},
                 {{2, 0}, {1, 0}}, {{0, 2}, {0, 1}}, {{3, 2}, {2, 1}}, {{2, 1}, {1, 0}}};
    for (const auto& each : cases) {
        EXPECT_EQ(padded.At(each.at.x, each.at.y), source.At(each.from.x, each.from.y))
            << each.at.x << "," << each.at.y;
    }
}

// A large copy is sent to the graphics device without its padding, and the padding apart.
TEST(AtlasPixels, TheEdgesAroundABitmapMakeItsPaddedCopy) {
    for (const Vec2i size : {Vec2i(1, 1), Vec2i(3, 2), Vec2i(2, 5)}) {
        const Bitmap source = Numbered(size);
        const Bitmap padded = AtlasPixels::Padded(source);
        Bitmap assembled(padded.Size(), {1, 2, 3, 4});
        const auto put = [&](Vec2i lowerLeft, const Bitmap& part) {
            for (int y = 0; y < part.Size().y; ++y) {
                for (int x = 0; x < part.Size().x; ++x) {
                    assembled.At(lowerLeft.x + x, lowerLeft.y + y) = part.At(x, y);
                }
            }
        };
        put(Vec2i(atlasPadding), source);
        for (const AtlasPixels::Edge& edge : AtlasPixels::Edges(source)) {
            put(edge.lowerLeft, edge.pixels);
        }
        EXPECT_EQ(assembled, padded) << size.x << "x" << size.y;
    }
}

// An odd last row or column has no partner, and counts twice rather than darkening the edge.
TEST(AtlasPixels, AHalvedCopyAveragesSquaresOfFourEvenAtAnOddEdge) {
    const Bitmap half = AtlasPixels::Halved(Numbered({5, 3}));
    ASSERT_EQ(half.Size(), Vec2i(3, 2));
    const struct {
        Vec2i at;
        Pixel mean;
    } cases[] = {
        {{0, 0}, {1, 1, 3, 255}},
        {{2, 0}, {4, 1, 7, 255}},
        {{0, 1}, {1, 2, 11, 255}},
        {{2, 1}, {4, 2, 14, 255}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(half.At(each.at.x, each.at.y), each.mean) << each.at.x << "," << each.at.y;
    }
}

} // namespace
} // namespace engine
