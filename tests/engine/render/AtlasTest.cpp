#include "engine/render/gl/Atlas.hpp"

#include <gtest/gtest.h>

#include "engine/device/Window.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/gl/Batch.hpp"

namespace engine {
namespace {

constexpr float side = 20;

/// As a square of that side is painted.
float DensityOf(const Picture& picture) {
    return static_cast<float>(std::min(picture.PixelSize().x, picture.PixelSize().y)) / side;
}

/// A painter over 100 by 100 pixels, one pixel a world unit, that foresees 50 pixels beyond its edges.
class Foresight : public testing::Test {
protected:
    /// Whether the picture is there already when a frame first wants it, so that the frame need not wait.
    bool IsThereWhenWanted(const Picture& picture) {
        atlas.DeferReading(true);
        const bool there = atlas.Place(picture, DensityOf(picture)).texture != 0;
        atlas.DeferReading(false);
        EXPECT_EQ(atlas.ReadDeferred(), !there);
        EXPECT_NE(atlas.Place(picture, DensityOf(picture)).texture, 0u);
        return there;
    }

    /// A square with its lower left corner there.
    void Paint(const Picture& picture, Vec2 at) {
        const PaintSetting setting{.atlas = atlas,
                                   .batch = batch,
                                   .clip = {Vec2(0), Vec2(100)},
                                   .reach = Bounds{Vec2(-50), Vec2(150)}};
        Painter painter(setting, Matrix(1));
        painter.Rectangle(picture, {at, at + side}, Color::White());
    }

    Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    Atlas atlas;
    Batch batch;
};

TEST_F(Foresight, PicturesJustBeyondTheEdgesAreReadBeforeTheyComeIntoView) {
    const struct {
        const char* name;
        Vec2 at;
        bool foreseen;
    } cases[] = {
        {"furniture/daisy_chair", {130, 20}, true},
        {"furniture/ball_chair", {-40, -40}, true},
        {"furniture/birdhouse", {400, 20}, false},
    };
    for (const auto& each : cases) {
        const Ref<Picture> picture = Picture::Load(each.name);
        Paint(*picture, each.at);
    }
    atlas.ReadForeseen();
    atlas.AddForeseen();
    for (const auto& each : cases) {
        EXPECT_EQ(IsThereWhenWanted(*Picture::Load(each.name)), each.foreseen) << each.name;
    }
}

TEST_F(Foresight, WhatIsInViewIsPaintedAndNotOnlyForeseen) {
    const Ref<Picture> picture = Picture::Load("furniture/book_pile");
    Paint(*picture, Vec2(10));
    EXPECT_FALSE(batch.Indices().empty());
    EXPECT_NE(atlas.Place(*picture, 1).texture, 0u);
}

/// Large pictures fill the second full page, and what is left over goes to smaller pages made after it.
TEST(AtlasPages, WhatTheFullPagesLeaveGoesToSmallerPagesUnlessAPictureNeedsAFullOne) {
    const Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    Atlas atlas;
    ASSERT_EQ(atlas.PageCount(), 2);
    std::vector<Ref<Picture>> pictures;
    const auto add = [&](int pictureSide) {
        pictures.push_back(Picture::Create(Bitmap(Vec2i(pictureSide), Pixel{10, 20, 30, 255})));
        return atlas.Place(*pictures.back(), 1);
    };
    // Four of these fill the second page; the first page keeps to small pictures.
    std::vector<uint32_t> textures;
    for (int count = 0; count < 5; ++count) {
        textures.push_back(add(2000).texture);
    }
    EXPECT_EQ(atlas.PageCount(), 3);
    EXPECT_EQ(std::ranges::count(textures, textures[0]), 4);
    // On a page of half the side, the picture covers most of it.
    const Picture::Placement later = atlas.Place(*pictures.back(), 1);
    EXPECT_NE(later.texture, textures[0]);
    EXPECT_NEAR(later.uvSize.x, 2000.0f / 2048, 1e-4f);
    // Too large for a later page, this one gets a full page of its own.
    const Picture::Placement full = add(3000);
    EXPECT_EQ(atlas.PageCount(), 4);
    EXPECT_NEAR(full.uvSize.x, 3000.0f / 4096, 1e-4f);
    for (const Ref<Picture>& picture : pictures) {
        picture->Release();
    }
}

} // namespace
} // namespace engine
