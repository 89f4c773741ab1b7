#include "engine/render/Polygon.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

// A ground's outline of many points, such as a round lawn or a winding path, is drawn piece by piece, each
// cut again into every repeat of its pattern that it crosses: a fan of thin triangles cost a pan most of its
// drawing.
TEST(ConvexPieces, CoverTheOutlineInFewConvexPieces) {
    std::vector<Vec2> round;
    for (int corner = 0; corner < 40; ++corner) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / 40;
        round.push_back(Vec2(std::cos(angle), std::sin(angle)) * 10.0f);
    }
    const std::vector<Vec2> ell{{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
    struct Case {
        std::vector<Vec2> outline;
        size_t most;
    };
    for (const auto& [outline, most] : {Case{round, 6}, Case{ell, 2}}) {
        const std::vector<std::vector<Vec2>> pieces = ConvexPieces(outline);
        float area = 0;
        for (const std::vector<Vec2>& piece : pieces) {
            EXPECT_LE(piece.size(), 16u);
            for (size_t index = 0; index < piece.size(); ++index) {
                const Vec2 a = piece[index];
                const Vec2 b = piece[(index + 1) % piece.size()];
                const Vec2 c = piece[(index + 2) % piece.size()];
                EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << outline.size();
            }
            area += SignedArea(piece);
        }
        EXPECT_LE(pieces.size(), most) << outline.size();
        EXPECT_NEAR(area, SignedArea(outline), 1e-3f * std::abs(SignedArea(outline))) << outline.size();
    }
}

} // namespace
} // namespace engine
