#include "engine/render/gl/ViewRecorder.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/device/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/gl/Atlas.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

constexpr float pixelsPerUnit = 10;

/// A screen of 100 by 100 pixels that shows the world from -5 to 5, and reads ahead a tenth beyond.
class Recording : public testing::Test {
protected:
    Recording() { support::Build(R"({"Camera": {"size": 5}})"); }

    /// The left edge of its bounds on that x, and its middle on the view's middle row.
    static void ShowFrom(const Ref<Picture>& picture, float x) {
        const auto sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->SetPicture(picture);
        const Bounds bounds = sprite->LocalBounds();
        sprite->GetNode().SetPosition(Vec2(x, 0) - Vec2(bounds.min.x, bounds.Center().y));
    }

    /// A square of ground, one unit wide, that repeats the picture: its left edge on that x.
    static void PatternFrom(const Ref<Picture>& picture, float x) {
        const auto ground = Node::Create("Ground")->AddComponent<PolygonRenderer>();
        ground->SetPicture(picture);
        ground->SetPoints({{x, -0.5f}, {x + 1, -0.5f}, {x + 1, 0.5f}, {x, 0.5f}});
    }

    void Record() {
        const View view{.camera = Camera::Main().Get(), .pixels = Vec2i(100), .isScreen = true};
        ViewRecorder(view, atlas, batch).Record(DrawOrder::Sort());
        atlas.ReadForeseen();
        atlas.AddForeseen();
    }

    /// Whether the picture is there already when a frame first wants it, so that the frame need not wait.
    bool IsThereWhenWanted(const Picture& picture) {
        const float density = picture.PixelsPerUnit() / pixelsPerUnit;
        atlas.DeferReading(true);
        const bool there = atlas.Place(picture, density).texture != 0;
        atlas.DeferReading(false);
        atlas.ReadDeferred();
        return there;
    }

    Window window{"Test", {100, 100}, Window::Mode::Offscreen};
    Atlas atlas;
    Batch batch;
};

// Passing by what lies out of view must not pass by what is about to come into it.
TEST_F(Recording, WhatIsPassedByIsOnlyWhatLiesBeyondTheReadAhead) {
    const struct {
        const char* name;
        float x;
        bool foreseen;
        bool pattern = false;
    } cases[] = {
        {"furniture/daisy_chair", 5.5f, true},       {"furniture/ball_chair", 7.5f, false},
        {"furniture/birdhouse", 20, false},          {"town/ground/gravel", 5.2f, true, true},
        {"materials/daisy_wall", 7.5f, false, true},
    };
    for (const auto& each : cases) {
        (each.pattern ? PatternFrom : ShowFrom)(Picture::Load(each.name), each.x);
    }
    Record();
    EXPECT_TRUE(batch.Indices().empty());
    for (const auto& each : cases) {
        EXPECT_EQ(IsThereWhenWanted(*Picture::Load(each.name)), each.foreseen) << each.name;
    }
}

void ExpectSame(const Batch& recorded, const Batch& expected) {
    ASSERT_EQ(recorded.Calls().size(), expected.Calls().size());
    for (size_t index = 0; index < expected.Calls().size(); ++index) {
        const Batch::Call& call = recorded.Calls()[index];
        const Batch::Call& wanted = expected.Calls()[index];
        EXPECT_TRUE(call.settings == wanted.settings && call.texture == wanted.texture &&
                    call.firstIndex == wanted.firstIndex && call.indexCount == wanted.indexCount)
            << "call " << index;
    }
    EXPECT_TRUE(std::ranges::equal(recorded.Indices(), expected.Indices()));
    ASSERT_EQ(recorded.Vertices().size(), expected.Vertices().size());
    EXPECT_EQ(
        std::memcmp(recorded.Vertices().data(), expected.Vertices().data(), recorded.Vertices().size_bytes()),
        0);
}

// Recording again only from the first item that waited for its picture must come to what recording the
// whole view again would.
TEST_F(Recording, RecordingTheRestAfterReadingComesToTheWholeView) {
    ShowFrom(Picture::Load("furniture/daisy_chair"), -4);
    Record();
    ShowFrom(Picture::Load("furniture/ball_chair"), -2);
    ShowFrom(Picture::Load("furniture/daisy_chair"), 0);
    ShowFrom(Picture::Load("furniture/birdhouse"), 2);
    const View view{.camera = Camera::Main().Get(), .pixels = Vec2i(100), .isScreen = true};
    const std::vector<DrawItem>& items = DrawOrder::Sort();
    atlas.DeferReading(true);
    ViewRecorder recorder(view, atlas, batch);
    recorder.Record(items);
    atlas.DeferReading(false);
    ASSERT_TRUE(atlas.ReadDeferred());
    recorder.RecordRest(items);
    Batch whole;
    ViewRecorder(view, atlas, whole).Record(items);
    EXPECT_FALSE(whole.Indices().empty());
    ExpectSame(batch, whole);
}

} // namespace
} // namespace engine
