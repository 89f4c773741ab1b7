/*
 * Checks how a Rect turns anchors, offsets, margins and sizes into places on the screen, and how
 * it reacts to new parents, cameras and screen sizes. The first half compares pixel bounds under
 * different kinds of canvas. The second half is about stretched sizes, which are kept between asks
 * and must follow changes higher up in the tree. There SceneChanges' checking is switched off to
 * let a stale size show, or left on to have it reported.
 */
#include "engine/ui/Rect.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Log.hpp"
#include "engine/input/Raycast.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

namespace {

// The reference points at a component held by the scene, so it is good only while the built node
// lives.
Rect& InCanvas(const std::string& rect, const std::string& canvas = "{}") {
    const auto root =
        Build(R"({"Canvas": )" + canvas + R"(, "children": [{"name": "Box", "Rect": )" + rect + "}]}");
    return Rect::Of(*root->Find("Box"));
}

void ExpectPixels(const Rect& rect, Bounds expected) {
    const Bounds actual = rect.ScreenBounds();
    EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.1f)
        << actual.min.x << "," << actual.min.y << " to " << actual.max.x << "," << actual.max.y;
}

class RectTest : public testing::Test {
    void SetUp() override { Screen::SetSize({1920, 1080}); }
    void TearDown() override { Screen::SetSize(Screen::defaultSize); }
};

} // namespace

TEST_F(RectTest, LiesWhereItsAnchorsSay) {
    // Margins run left, top, right, bottom, as the fifth case shows. A named anchor also moves the
    // pivot to its side unless a pivot is given, which is why the fourth case hangs over the
    // corner. Along a stretched axis the margins decide and the size is ignored: the 5 in the
    // sixth case has no effect.
    const std::pair<const char*, Bounds> cases[] = {
        {R"({})", {{0, 0}, {1920, 1080}}},
        {R"({"size": [200, 100]})", {{860, 490}, {1060, 590}}},
        {R"({"anchor": "bottom", "at": [0, 70], "size": [200, 100]})", {{860, 70}, {1060, 170}}},
        {R"({"anchor": "top-right", "pivot": 0.5, "size": 100})", {{1870, 1030}, {1970, 1130}}},
        {R"({"margin": [10, 20, 30, 40]})", {{10, 40}, {1890, 1060}}},
        {R"({"anchor": "top-stretch", "size": [5, 100], "margin": 20})", {{20, 980}, {1900, 1080}}},
        {R"({"anchor": [0, 0, 0.5, 0.5]})", {{0, 0}, {960, 540}}},
    };
    for (const auto& [rect, expected] : cases) {
        SCOPED_TRACE(rect);
        ExpectPixels(InCanvas(rect), expected);
    }
}

TEST_F(RectTest, AWorldPositionSticksAndThenFollowsTheAnchor) {
    Rect& rect = InCanvas(R"({"anchor": "top-right", "size": 100})");
    rect.GetNode().SetPosition(Vec2(1820, 980));
    RunFrames(2);
    // The pivot is the top right corner here, so the offset is 1820 - 1920 and 980 - 1080.
    EXPECT_EQ(rect.At(), Vec2(-100));

    Screen::SetSize({1024, 768});
    RunFrames();
    // The canvas scales by the ratio of widths, not of heights, so offset and size both shrink by
    // this factor.
    constexpr float unit = 1024.0f / 1920;
    ExpectPixels(rect, {Vec2(1024, 768) - 200 * unit, Vec2(1024, 768) - 100 * unit});
}

TEST_F(RectTest, ChangingParentKeepsEitherThePlaceOrTheOffset) {
    Rect& rect = InCanvas(R"({"anchor": "bottom-left", "at": 10, "size": 100})");
    const auto canvas = rect.GetNode().Parent();
    const auto panel = Build(R"({"Rect": {"margin": 300}})", canvas);

    // The offset of 10 now counts from the panel's corner at 300. Going back with the world pose
    // keeps the place and changes the offset instead.
    rect.GetNode().SetParent(panel, Keep::LocalPose);
    ExpectPixels(rect, {Vec2(310), Vec2(410)});
    rect.GetNode().SetParent(canvas, Keep::WorldPose);
    ExpectPixels(rect, {Vec2(310), Vec2(410)});
}

TEST_F(RectTest, WithoutAnOffsetItKeepsItsNodesPosition) {
    // Neither part gives an "at", so the node's own position has to survive both the building and
    // the copying.
    for (const std::string part : {R"("Text": {})", R"("Rect": {"size": 2})"}) {
        const auto node = Build(R"({"position": [3, 4, 0], )" + part + "}");
        EXPECT_EQ(node->Position(), Vec3(3, 4, 0));
        EXPECT_EQ(Instantiate(node)->Position(), Vec3(3, 4, 0));
    }
}

TEST_F(RectTest, ACameraCanvasStaysPutOnScreenWhileTheCameraMoves) {
    const auto camera = Build(R"({"Camera": {}})")->GetComponent<Camera>();
    Rect& rect = InCanvas(R"({"anchor": "bottom-left", "size": 100})", R"({"mode": "Camera"})");
    camera->GetNode().SetPosition(Vec2(7, -3));
    camera->SetOrthographicSize(2);
    RunFrames();

    ExpectPixels(rect, {Vec2(0), Vec2(100)});
    // The canvas moves through the world with the camera: its lower edge is at -3 - 2.
    EXPECT_NEAR(rect.GetNode().Position().y, -5, 1e-4);
}

TEST_F(RectTest, AMirroredWorldCanvasIsTouchedWhereItShows) {
    const auto camera = Build(R"({"Camera": {}})")->GetComponent<Camera>();
    const auto canvas =
        Build(R"({"Canvas": {"mode": "World"}, "position": [2, 1, 0], "scale": [-0.01, 0.01, 1],
        "children": [{"name": "Box", "Rect": {"at": [100, 0], "size": 50}, "Image": {}}]})");
    RunFrames();

    // The negative scale puts the box at 2 - 100 * 0.01 = 1; at 3 it would stand unmirrored, and a
    // touch there must miss.
    EXPECT_EQ(Raycast(camera->WorldToScreen({1, 1})).node, canvas->Find("Box"));
    EXPECT_FALSE(Raycast(camera->WorldToScreen({3, 1})));
}

namespace {

/// Here a size that stands is not worked out again behind its back: a missed change shows as a wrong answer.
class KeptSizes : public testing::Test {
protected:
    // The switch is shared by all tests, so the destructor turns it on again.
    KeptSizes() { SceneChanges::SetChecking(false); }
    ~KeptSizes() override { SceneChanges::SetChecking(true); }
};

Rect& RectAt(Node& root, std::string_view path) {
    return Rect::Of(*root.Find(path));
}

struct SizeChange {
    std::string_view what;
    void (*make)(Node& root);
    /// The width of the line, stretched across the panel's body, after the change.
    float width;
};

// The line starts at 800 - 2 * 10 - 2 * 5 = 770 wide, and each entry alters one term of that sum.
// With the body's margin at 40, for example, it is 800 - 80 - 10 = 710. In the last entry the line
// no longer stretches and falls back on its own width of 0.
const SizeChange sizeChanges[] = {
    {"the panel is resized", [](Node& root) { RectAt(root, "Panel").SetSize(Vec2(600, 400)); }, 570},
    {"the body's margin changes",
     [](Node& root) { RectAt(root, "Panel/Body").SetMargin({Vec2(40), Vec2(40)}); }, 710},
    {"a layout drives the panel's width", [](Node& root) { RectAt(root, "Panel").DriveLength(0, 500); }, 470},
    {"the panel's size is written through its description",
     [](Node& root) {
         Rect& panel = RectAt(root, "Panel");
         *panel.FindField("size").As<Vec2>() = Vec2(700, 400);
         // Writing through the field pointer bypasses SetSize, so this call is what makes the
         // change known to the sizes kept below.
         panel.FieldsWritten();
     },
     670},
    {"the body moves to another panel",
     [](Node& root) { root.Find("Panel/Body")->SetParent(root.Find("Other"), Keep::LocalPose); }, 270},
    {"the line's anchors meet", [](Node& root) { RectAt(root, "Panel/Body/Line").SetAnchors(Anchors()); }, 0},
};

constexpr std::string_view panels = R"({"Canvas": {}, "children": [
    {"name": "Panel", "Rect": {"size": [800, 400]}, "children": [
        {"name": "Body", "Rect": {"margin": 10}, "children": [
            {"name": "Line", "Rect": {"anchor": "top-stretch", "size": [0, 50], "margin": 5}}]}]},
    {"name": "Other", "Rect": {"size": [300, 200]}}]})";

} // namespace

TEST_F(KeptSizes, AStretchedSizeFollowsEveryChangeOfWhatItIsWorkedOutFrom) {
    for (const SizeChange& change : sizeChanges) {
        SCOPED_TRACE(change.what);
        const auto root = Build(std::string(panels));
        const auto line = root->Find("Panel/Body/Line");
        RunFrames();
        // This read comes before the change so that there is a kept size to go stale. No frame
        // runs before the second read, so the new width must be there on asking.
        EXPECT_EQ(Rect::Of(*line).Width(), 770);
        change.make(*root);
        EXPECT_EQ(Rect::Of(*line).Width(), change.width);
    }
}

// The size is written without FieldsWritten. With checking on, the width still comes out right,
// 600 - 30, and the missed notice is logged as a fault.
TEST(KeptSize, AChangeThatWentUncountedIsReportedWhileChecking) {
    const auto root = Build(std::string(panels));
    RunFrames();
    EXPECT_EQ(RectAt(*root, "Panel/Body/Line").Width(), 770);
    *RectAt(*root, "Panel").FindField("size").As<Vec2>() = Vec2(600, 400);
    EXPECT_EQ(RectAt(*root, "Panel/Body/Line").Width(), 570);
    const std::vector<std::string> faults = Log::TakeFaults();
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("uncounted change"), std::string::npos) << faults.front();
}
