/*
 * Checks the screen rectangles reported for the images below a node as the camera, the active
 * children, their sizes and their positions change. One DrawnAreas object is asked again after
 * each change, so an answer left over from an earlier ask would show. A frame is run between a
 * change and the next ask.
 */
#include "engine/ui/DrawnAreas.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

namespace {

void ExpectAreas(const std::vector<Bounds>& actual, const std::vector<Bounds>& expected) {
    // The assertion leaves this helper when the counts differ, which keeps the loop from indexing
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < actual.size(); ++index) {
        EXPECT_LT(glm::distance(actual[index].min, expected[index].min) +
                      glm::distance(actual[index].max, expected[index].max),
                  0.1f)
            << index << ": " << actual[index].min.x << "," << actual[index].min.y;
    }
}

class DrawnAreasTest : public testing::Test {
    // The screen size is shared by all tests, so it is put back afterwards.
    void SetUp() override { Screen::SetSize({1000, 1000}); }
    void TearDown() override { Screen::SetSize(Screen::defaultSize); }
};

} // namespace

// A sign in the world is seen through the camera, and what is switched on below it changes between asks.
TEST_F(DrawnAreasTest, FollowTheCameraAndWhatIsSwitchedOnBelow) {
    const auto camera = Build(R"({"Camera": {}})")->GetComponent<Camera>();
    // Half the view's height is 5 units, so 1000 pixels cover 10 units, 100 pixels each. With the
    // sign's scale of 0.01, one canvas unit is one pixel.
    camera->SetOrthographicSize(5);
    const auto sign =
        Build(R"({"Canvas": {"mode": "World"}, "scale": 0.01, "Rect": {"size": [0, 0]}, "children": [
        {"name": "Panel", "Rect": {"size": [200, 100]}, "Image": {}},
        {"name": "Badge", "active": false, "Rect": {"at": [300, 0], "size": 100}, "Image": {}}]})");
    RunFrames();
    DrawnAreas areas;
    ExpectAreas(areas.Of(*sign), {{{400, 450}, {600, 550}}});

    // One unit to the right moves the picture 100 pixels to the left: the badge's centre goes from
    // 800 to 700.
    camera->GetNode().SetPosition(Vec2(1, 0));
    sign->Find("Badge")->SetActive(true);
    RunFrames();
    ExpectAreas(areas.Of(*sign), {{{300, 450}, {500, 550}}, {{650, 450}, {750, 550}}});

    sign->Find("Panel")->Destroy();
    RunFrames();
    ExpectAreas(areas.Of(*sign), {{{650, 450}, {750, 550}}});

    // With the camera still, what moves or changes size below is seen all the same.
    Rect::Of(*sign->Find("Badge")).SetSize({200, 100});
    RunFrames();
    ExpectAreas(areas.Of(*sign), {{{600, 450}, {800, 550}}});
    sign->Find("Badge")->SetLocalPosition(Vec2(400, 100));
    RunFrames();
    ExpectAreas(areas.Of(*sign), {{{700, 550}, {900, 650}}});
    // Doubling the scale doubles offsets as well as sizes: the centre lies at 400 + 2 * 400 =
    // 1200. The area is reported although it is beyond the screen's right edge.
    sign->SetLocalScale(Vec3(0.02f));
    RunFrames();
    ExpectAreas(areas.Of(*sign), {{{1000, 600}, {1400, 800}}});
}
