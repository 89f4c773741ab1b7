#include "engine/render/gl/Atlas.hpp"

#include <gtest/gtest.h>

#include "engine/device/Window.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/gl/Batch.hpp"
#include "engine/render/gl/Texture.hpp"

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

// A pinch that crosses to the next size would otherwise wait in one frame for the larger copies of all that
// shows. A capture waits for the size it wants.
TEST(Atlas, APictureWantedLargerShowsItsSmallerCopyInAWindowsFrameUntilTheLargerIsReadAhead) {
    const Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    const struct {
        const char* name;
        float wanted;
        bool live;
        bool standsIn;
    } cases[] = {
        {"furniture/daisy_chair", 1.5f, true, true},
        {"furniture/book_pile", 1.5f, false, false},
        // The smaller copy would be blurred to four pixels a texel.
        {"furniture/ball_chair", 0.5f, true, false},
    };
    for (const auto& each : cases) {
        Atlas atlas;
        const Ref<Picture> picture = Picture::Load(each.name);
        // Read at half size and smaller.
        const Vec2 smallerSize = atlas.Place(*picture, 3).uvSize;
        atlas.DeferReading(true);
        atlas.StandIn(each.live);
        const Picture::Placement shown = atlas.Place(*picture, each.wanted);
        atlas.StandIn(false);
        atlas.DeferReading(false);
        EXPECT_EQ(atlas.DeferredCount(), each.standsIn ? 0u : 1u) << each.name;
        EXPECT_EQ(shown.texture != 0 && shown.uvSize == smallerSize, each.standsIn) << each.name;
        atlas.ReadDeferred();
        atlas.ReadForeseen();
        atlas.AddForeseen();
        atlas.DeferReading(true);
        EXPECT_EQ(atlas.Place(*picture, each.wanted).uvSize, smallerSize * 2.0f) << each.name;
        EXPECT_EQ(atlas.DeferredCount(), 0u) << each.name;
        atlas.DeferReading(false);
    }
}

/// Large pictures of a page's size each, one to a page.
class AtlasPages : public testing::Test {
protected:
    Picture::Placement Add() {
        pictures.push_back(Picture::Create(Bitmap(Vec2i(2000), Pixel{10, 20, 30, 255})));
        return Draw(pictures.size() - 1);
    }
    Picture::Placement Draw(size_t index) { return atlas.Place(*pictures[index], 1); }

    ~AtlasPages() override {
        for (const Ref<Picture>& picture : pictures) {
            picture->Release();
        }
    }

    const Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    Atlas atlas;
    std::vector<Ref<Picture>> pictures;
    /// Large pictures keep off the first page.
    static constexpr int pagesForLarge = Atlas::sharedPages - 1;
};

TEST_F(AtlasPages, OnceAllAreFullThePageDrawnFromLeastLatelyIsFilledAnew) {
    std::vector<Picture::Placement> first;
    for (int count = 0; count < pagesForLarge; ++count) {
        first.push_back(Add());
    }
    EXPECT_EQ(std::ranges::count(first, first[0].texture, &Picture::Placement::texture), pagesForLarge);
    atlas.StartFrame();
    constexpr size_t notDrawn = 4;
    for (size_t index = 0; index < first.size(); ++index) {
        if (index != notDrawn) {
            Draw(index);
        }
    }
    atlas.StartFrame();
    const Picture::Placement added = Add();
    EXPECT_EQ(atlas.PageCount(), Atlas::sharedPages);
    EXPECT_EQ(added.page, first[notDrawn].page);
    EXPECT_NE(added.stamp, first[notDrawn].stamp);
    // The others are where they were; the one that lost its page must be added again.
    EXPECT_EQ(Draw(0).stamp, first[0].stamp);
    atlas.StartFrame();
    EXPECT_NE(Draw(notDrawn).stamp, first[notDrawn].stamp);
}

// Long in use, the pages hold what the frame draws scattered among what it does not.
TEST_F(AtlasPages, AFrameThatFindsEveryPageInUseStartsAfreshAndThenGetsAnotherPageIfItNeedsOne) {
    constexpr int wellPastASecond = 200;
    for (int count = 0; count < wellPastASecond; ++count) {
        atlas.StartFrame();
    }
    for (int count = 0; count < pagesForLarge; ++count) {
        Add();
    }
    EXPECT_FALSE(atlas.IsOverfull());
    EXPECT_EQ(Add().texture, 0u);
    EXPECT_TRUE(atlas.IsOverfull());
    EXPECT_EQ(atlas.PageCount(), Atlas::sharedPages);

    atlas.StartAfresh();
    std::vector<Picture::Placement> placed;
    for (size_t index = 0; index < pictures.size(); ++index) {
        placed.push_back(Draw(index));
    }
    EXPECT_FALSE(atlas.IsOverfull());
    EXPECT_EQ(atlas.PageCount(), Atlas::sharedPages + 1);
    EXPECT_NE(placed.back().texture, placed.front().texture);
    for (size_t index = 0; index < placed.size(); ++index) {
        EXPECT_EQ(Draw(index).stamp, placed[index].stamp) << index;
    }
}

// The frame is recorded again once the atlas has started afresh, which would clear away unseen whatever the
// frame read before that, a picture's file for each sprite that shows it.
TEST_F(AtlasPages, AFrameThatFoundNoRoomReadsNothingMoreUntilTheAtlasStartsAfresh) {
    constexpr int wellPastASecond = 200;
    for (int count = 0; count < wellPastASecond; ++count) {
        atlas.StartFrame();
    }
    for (int count = 0; count <= pagesForLarge; ++count) {
        Add();
    }
    ASSERT_TRUE(atlas.IsOverfull());
    const Ref<Picture> small = Picture::Create(Bitmap(Vec2i(8), Pixel{10, 20, 30, 255}));
    pictures.push_back(small);
    EXPECT_EQ(atlas.Place(*small, 1).texture, 0u);
    atlas.StartAfresh();
    EXPECT_NE(atlas.Place(*small, 1).texture, 0u);
}

// Each renderer has its own atlas and its own camera textures, which mean nothing to another.
TEST(Atlas, APictureShownFromATextureOfAnotherAtlasIsReadFromItsOwnPixels) {
    const Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    const Ref<Picture> picture = Picture::Create(Bitmap(Vec2i(8), Pixel{255, 0, 0, 255}));
    const Texture cameraTexture(Vec2i(16));
    {
        Atlas first;
        first.Redirect(*picture, cameraTexture);
        EXPECT_EQ(first.Place(*picture, 1).texture, cameraTexture.Id());
    }
    Atlas second;
    const Picture::Placement placed = second.Place(*picture, 1);
    EXPECT_NE(placed.texture, cameraTexture.Id());
    EXPECT_LT(placed.uvSize.x, 1);
    picture->Release();
}

} // namespace
} // namespace engine
