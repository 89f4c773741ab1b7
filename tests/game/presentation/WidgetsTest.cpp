/*
 * Tries the small presentation widgets one at a time, each built from a JSON description and
 * driven by frames, seconds, fingers or keys, and reads the result from the nodes or from the
 * recorded device calls. Widgets that need a canvas are built through OnCanvas, while moving
 * effects and plain world objects stand alone. The screen is shared state: taps at its middle
 * count on the default size, so a test that changes the size puts it back.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/GridLayout.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "game/presentation/navigation/NotificationPopup.hpp"
#include "game/presentation/world/StaysInView.hpp"
#include "game/presentation/world/UIDragger.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "support/Fingers.hpp"

namespace trovelle {
namespace {
using namespace support;

const Vec2 middle = Vec2(engine::Screen::defaultSize) / 2.0f;

// Runs one frame after building, so that rectangles are laid out and the widgets have had their
// first update before the test reads them.
Ref<Node> OnCanvas(std::string_view json) {
    const auto node = Build(json, Build(R"({"Canvas": {}})"));
    RunFrames();
    return node;
}

TEST(Motion, EachEffectIsWhereItShouldBeAfterASecond) {
    struct Case {
        const char* json;
        float (*measure)(Node&);
        float expected;
    };
    // These lambdas capture nothing, which is what lets them turn into the plain function pointers
    // that Case holds.
    const auto x = [](Node& node) { return node.LocalPosition().x; };
    const auto scale = [](Node& node) { return node.LocalScale().x; };
    // Degrees are divided by 100 so that the one tolerance of 0.05 suits every measure: for angles
    // it means 5 degrees, and 0.9 stands for 90.
    const auto angle = [](Node& node) { return node.LocalRotation().z / 100; };
    const auto alpha = [](Node& node) { return node.GetComponent<engine::Image>()->Alpha(); };
    const auto offset = [](Node& node) { return node.GetComponent<engine::RawImage>()->Uv().min.x; };
    const auto outline = [](Node& node) {
        return node.GetComponent<engine::SpriteRenderer>()->OwnMaterial().GetFloat("_OutlineThickness");
    };
    // The times are chosen so that one second falls inside the movement. A turn of 80 degrees that
    // starts after 0.5 s is half done at 40. A looping scale from 1 to 2 in 0.8 s is 0.2 s into
    // its way back, at 1.75, while the endless zoom starts over instead and is at 1.25. The move's
    // end value is an offset: from 1 it heads for 3 and is at 2 halfway. A cycle of zero length
    // must leave the scale at 1 and not divide by it.
    const Case cases[] = {
        {R"({"Spin": {}})", angle, 0.9f},
        {R"({"ContinuousRotation": {"maxAngle": 70}})", angle, 0.3f},
        {R"({"ContinuousRotation": {"JustZAxis": true, "scaleSpeed": 1.5}})", scale, 1.5f},
        {R"({"ParallaxObject": {"speed": 3, "startPos": "@From", "endPos": "@To"}, "children": [
             {"name": "From", "position": [-4, 0]}, {"name": "To", "position": [1, 0]}]})",
         x, -3.5f},
        {R"({"SpriteRenderer": {}, "OutlinePulse": {"speed": 1.57}})", outline, 5},
        {R"({"RawImage": {}, "RawImageScroll": {"xSpeed": 0.4}})", offset, 0.4f},
        {R"({"RawImage": {}, "RawImageRepeat": {"raw": "@", "endValue": [1, 0], "delay": 0.6}})", offset,
         0.4f},
        {R"({"position": [1, 0], "BaseAnimations": {"type": "Move", "endValue": [2, 0], "duration": 2}})", x,
         2},
        {R"({"BaseAnimations": {"type": "Rotate", "endValue": [0, 0, 80], "delay": 0.5}})", angle, 0.4f},
        {R"({"BaseAnimations": {"endScale": [2, 2, 2], "duration": 0.8, "loop": true}})", scale, 1.75f},
        {R"({"Image": {}, "BaseAnimations": {"type": "Fade", "duration": 0.8, "isClampLoop": true}})", alpha,
         0.75f},
        {R"({"ScallingAnim": {"endScale": [2, 2, 2], "minDuration": 0.8, "maxDuration": 0.8, "loop": true}})",
         scale, 1.75f},
        {R"({"InfiniteZoomElement": {"cycleDuration": 0.8, "startScale": 1, "endScale": 2}})", scale, 1.25f},
        {R"({"InfiniteZoomElement": {"cycleDuration": 0}})", scale, 1},
    };
    // All nodes are built before any time passes, so one simulated second serves every case.
    std::vector<Ref<Node>> nodes;
    for (const Case& each : cases) {
        nodes.push_back(Build(each.json));
    }
    RunSeconds(1);
    for (size_t index = 0; index < nodes.size(); ++index) {
        EXPECT_NEAR(cases[index].measure(*nodes[index]), cases[index].expected, 0.05f) << cases[index].json;
    }
}

TEST(Motion, ATweenedNodeIsPutBackWhenItIsSwitchedOff) {
    const auto node =
        Build(R"({"position": [1, 0], "BaseAnimations": {"type": "Move", "endValue": [2, 0]}})");
    RunSeconds(0.5);
    node->SetActive(false);
    // The extra second shows that the tween is really stopped: a tween still running would move
    // the node away from its starting place again.
    RunSeconds(1);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 0, 0));
}

TEST(SmallWidgets, FitThemselvesToANotchedLandscapeScreen) {
    // Each side loses 100 pixels. That is 0.1 of the height of 1000 and 0.05 of the width of 2000,
    // the anchors expected below; each of the two widgets leaves its other axis at 0.
    engine::Screen::SetSize({2000, 1000}, engine::Vec4(100));
    const auto root = OnCanvas(R"({"Rect": {"size": [600, 400]}, "children": [
        {"name": "Upright", "Rect": {}, "SafeArea": {"safeAreaMode": "Vertical"}},
        {"name": "Sideways", "Rect": {}, "SafeAreaHandlerHori": {}},
        {"name": "Moved", "ChangeTransformDependingScreenOrientation": {"scaleLandscape": 2, "positionLandscape": [5, 0]}},
        {"name": "Wide", "Rect": {"size": [30, 10]}},
        {"name": "Copy", "Rect": {"size": 1},
         "SetRectTransformDepedingScreenOrientation": {"setLandscape": "@Wide", "setPortraitscape": "@"}},
        {"name": "Columns", "GridLayout": {},
         "DynamicGridLayoutController": {"gridLayoutGroup": "@.", "scrollViewRect": "@"},
         "children": [{"name": "A", "Rect": {}}, {"name": "B", "Rect": {}}, {"name": "C", "Rect": {}}, {"name": "D", "Rect": {}}]},
        {"name": "View", "children": [
            {"name": "Page", "LayoutElement": {}, "AutoHeight": {"layoutElementComponent": "@."}, "children": [
                {"name": "Halves", "GridLayout": {"spacing": 10}, "Calcule": {"grid": "@."}}]}]}]})");
    const auto rect = [root](const char* path) { return root->Find(path)->GetComponent<engine::Rect>(); };
    EXPECT_EQ(rect("Upright")->GetAnchors().min, Vec2(0, 0.1f));
    EXPECT_EQ(rect("Sideways")->GetAnchors().min, Vec2(0.05f, 0));
    EXPECT_EQ(root->Find("Moved")->LocalPosition().x, 5);
    EXPECT_EQ(root->Find("Moved")->LocalScale(), Vec3(2));
    EXPECT_EQ(rect("Copy")->Size(), Vec2(30, 10));
    // Four children in three columns need a second row.
    EXPECT_EQ(root->Find("Columns")->GetComponent<engine::GridLayout>()->Counts(), engine::Vec2i(3, 2));
    EXPECT_EQ(root->Find("View/Page")->GetComponent<engine::LayoutElement>()->PreferredSize().y, 400);
    // Half of the width of 600 less the spacing of 10 gives 290, and the height of 400 less the
    // spacing gives 390.
    EXPECT_EQ(root->Find("View/Page/Halves")->GetComponent<engine::GridLayout>()->CellSize(), Vec2(290, 390));
    engine::Screen::SetSize(engine::Screen::defaultSize);
}

// The overlay is the last child and covers the button, so a tap arrives only where the hole lets
// it through. From there it goes from the button to the event with index 1, which calls SwitchTab
// with 1 and so shows the second tab. The event with index 0 is empty, so a wrong index would
// change nothing.
TEST(SmallWidgets, OnlyATapThroughTheOverlaysHoleReachesTheTabs) {
    const auto root = OnCanvas(R"({"Rect": {},
        "TabsMaanager": {"settingTabs": [{"tabSetting": "@First", "selectedTab": "@First"},
                                         {"tabSetting": "@Second", "selectedTab": "@Second"}]},
        "EventSummoner": {"events": [[], [{"call": "@:TabsMaanager.SwitchTab", "args": [1]}]]},
        "HideShowGO": {"goToHideOnEscape": "@Second"},
        "children": [
            {"name": "First"}, {"name": "Second", "active": false},
            {"name": "Button", "Rect": {}, "Image": {},
             "Button": {"onClick": [{"call": "@:EventSummoner.RaiseEventWithIndex", "args": [1]}]}},
            {"name": "Hole", "Rect": {"size": 100}},
            {"name": "Overlay", "Rect": {}, "Image": {}, "OverlayRaycastFilterController": {"passThroughTargets": ["@Hole"]}}]})");
    // This point is on the button but outside the hole in the middle, so the overlay keeps the tap
    // and the first tab stays.
    Tap({20, 20});
    EXPECT_TRUE(root->Find("First")->ActiveSelf());
    Tap(middle);
    EXPECT_FALSE(root->Find("First")->ActiveSelf());
    EXPECT_TRUE(root->Find("Second")->ActiveSelf());

    engine::Input::FeedKeyDown("Escape");
    RunFrames();
    EXPECT_FALSE(root->Find("Second")->ActiveSelf());
}

TEST(SmallWidgets, ALinkOpensOnlyWhenTheFingerLiftsOnIt) {
    OnCanvas(
        R"({"Rect": {}, "Text": {"text": "<link=https://trovelle.example>Our page</link>"}, "LinkOpener": {}})");
    Press(middle);
    MoveTo({20, 20});
    Release();
    // Looked at before the tap, so that a link opened by the drag cannot pass for the one opened
    // by the tap.
    EXPECT_THAT(engine::Device::RecordedCalls(), testing::IsEmpty());
    Tap(middle);
    EXPECT_THAT(engine::Device::RecordedCalls(), testing::ElementsAre("open https://trovelle.example"));
}

TEST(SmallWidgets, ANotificationHoldsItsButtonBack) {
    const auto popup = OnCanvas(R"({"NotificationPopup": {"acceptButton": "@Accept", "iconRenderer": "@Icon"},
        "children": [{"name": "Accept", "use": "ui/PrimaryButton"}, {"name": "Icon", "Image": {}}]})");
    popup->GetComponent<NotificationPopup>()->Configure(
        {.waitTime = 2, .openMode = StoryAlertOpenMode::waitToCloseByUserInput});
    // The wait is 2 seconds: the button is still hidden at 1.9 and shown at 2.1.
    RunSeconds(1.9);
    EXPECT_FALSE(popup->Find("Accept")->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(popup->Find("Accept")->ActiveSelf());
}

TEST(SmallWidgets, ASwipedStripSnapsToTheNearerPageWithinItsLimits) {
    struct Case {
        float moved;
        bool looped;
        float page;
    };
    // A swipe counts 400 more in its direction, and half a page rounds to the even one.
    const Case cases[] = {{100, true, 0},  {101, true, 1000},     {-100, true, 0},     {-101, true, -1000},
                          {101, false, 0}, {-1700, false, -1000}, {-1500, true, -2000}};
    // Pages are 1000 wide. A move of 100 counts as 500, which is 0.5 and rounds to page 0, while
    // 101 counts as 501 and rounds to page 1. Without looping the result is held between MinX and
    // MaxX: -1700 counts as -2100, rounds to -2000 and ends at -1000. A new strip for each case
    // keeps the start at 0.
    for (const Case& each : cases) {
        const auto pages = Build(fmt::format(R"({{"UIDragger": {{"DragTarget": "@Strip", "Looped": {},
            "MinX": -1000, "MaxX": 0}}, "children": [{{"name": "Strip"}}]}})",
                                             each.looped));
        auto& dragger = *pages->GetComponent<UIDragger>();
        engine::PointerEvent swipe;
        swipe.position = Vec2(600, 300);
        dragger.OnBeginDrag(swipe);
        swipe.position.x += each.moved;
        dragger.OnDrag(swipe);
        dragger.OnEndDrag(swipe);
        EXPECT_EQ(pages->Find("Strip")->LocalPosition().x, each.moved) << "it stays where it was let go";
        // The snap is an animation that begins on release, so the page is checked only after it
        // has had time to end.
        RunSeconds(0.3);
        EXPECT_EQ(pages->Find("Strip")->LocalPosition().x, each.page) << each.moved << " " << each.looped;
    }
}

TEST(SmallWidgets, AMarkerShowsAtTheEdgeOnlyWhileItsTargetIsOutOfViewAndGoesWithIt) {
    Build(R"({"Camera": {"size": 4}})");
    const auto hud =
        OnCanvas(R"({"Rect": {}, "MarkerManager": {"markerPrefab": "samples/Marker", "markerRoot": "@"}})");
    const auto target = Build(R"({"position": [30, 1], "MarkerInWorldTarget": {"name": "Gift"}})");
    RunFrames(2);
    // The marker root is the hud itself, so the marker made for the target turns up as its first
    // child.
    const auto marker = hud->Children().at(0);
    const Vec2 size = engine::Rect::Of(*hud).Size();
    EXPECT_TRUE(marker->Find("Icon")->ActiveSelf());
    // Positions count from the middle of the hud, so its right edge is at half the width and its
    // lower edge at minus half the height.
    EXPECT_FLOAT_EQ(engine::Rect::Of(*marker).At().x, size.x / 2);

    target->SetPosition(Vec3(0, -40, 0));
    RunFrames();
    EXPECT_FLOAT_EQ(engine::Rect::Of(*marker).At().y, -size.y / 2);

    // Beyond a corner it stays in the corner.
    target->SetPosition(Vec3(-40, -40, 0));
    RunFrames();
    EXPECT_EQ(engine::Rect::Of(*marker).At(), -size / 2.0f);

    target->SetPosition(Vec3(0));
    RunFrames();
    // In view only the icon is hidden. The marker itself stays and keeps following the target,
    // here to the middle.
    EXPECT_FALSE(marker->Find("Icon")->ActiveSelf());
    EXPECT_EQ(engine::Rect::Of(*marker).At(), Vec2(0));

    target->Destroy();
    RunFrames(2);
    EXPECT_TRUE(hud->Children().empty());
}

TEST(SmallWidgets, WhatIsOutOfViewIsSwitchedOffOnceTheGameIsReady) {
    Build(R"({"Camera": {}})");
    const auto prop = Build(R"({"position": [500, 0], "SpriteRenderer": {"picture": "ui/box"},
        "FrustrumCulling": {"disableElements": ["@Detail"]}, "children": [{"name": "Detail"}]})");
    // The prop is far outside the camera's view, yet its detail stays on, because nothing is
    // culled until the game reports that it is ready.
    RunFrames(3);
    EXPECT_TRUE(prop->Find("Detail")->ActiveSelf());
    *MirelGameManager::ReadyInitialized = true;
    RunFrames(3);
    EXPECT_FALSE(prop->Find("Detail")->ActiveSelf());
    prop->SetPosition(Vec3(0));
    RunFrames();
    EXPECT_TRUE(prop->Find("Detail")->ActiveSelf());
}

TEST(SmallWidgets, ShapesAreBakedInTurnAFrameApartAndThenKeepTheirMesh) {
    const auto scenery = Build(R"({"DisableSpriteShapes": {"shapeController": ["@First", "@Second"]},
        "children": [
          {"name": "First", "PolygonRenderer": {"points": [[0, 0], [1, 0], [0, 1]]}},
          {"name": "Second", "PolygonRenderer": {"points": [[0, 0], [2, 0], [0, 2]]}}]})");
    const auto first = scenery->Find("First")->GetComponent<engine::PolygonRenderer>();
    const auto second = scenery->Find("Second")->GetComponent<engine::PolygonRenderer>();
    // The order is mesh, then regenerating, for the first shape and then for the second. Reading
    // all four at once shows that the two bakes never fall into the same frame.
    const auto state = [&] {
        return std::vector(
            {first->HasMesh(), first->Regenerates(), second->HasMesh(), second->Regenerates()});
    };
    // The first frame ends before the first bake; then each is baked, and stops a frame later.
    RunFrames();
    EXPECT_EQ(state(), (std::vector{true, true, false, true}));
    RunFrames();
    EXPECT_EQ(state(), (std::vector{true, false, true, true}));
    RunFrames();
    EXPECT_EQ(state(), (std::vector{true, false, true, false}));

    // The baked shape no longer regenerates, so the new points leave the mesh alone and its size
    // stays 1 instead of becoming 5.
    first->SetPoints({{0, 0}, {5, 0}, {0, 5}});
    EXPECT_EQ(first->LocalBounds().Size(), Vec2(1));
}

TEST(StaysInView, TakesTheShortestWayOutFromUnderTheInterfaceThatStaysOnTheScreen) {
    using engine::Bounds;
    const Bounds screen{{0, 0}, {1000, 800}};
    const Bounds settings{{900, 720}, {1000, 800}};
    const Bounds counter{{700, 720}, {890, 800}};
    const Bounds phone{{920, 600}, {1000, 700}};
    struct Case {
        Bounds box;
        std::vector<Bounds> areas;
        Vec2 way;
    };
    // Each way out keeps 8 units clear. In the second case the top at 790 must go below 720: 70 +
    // 8 = 78 down, against 148 to the right or 158 to the left. In the third the right side at
    // 1050 must come inside 1000: 50 + 8 = 58. In the last, 78 down would leave the box at 662 to
    // 712, across the phone's top at 700, so it also moves left from 980 to clear 920: 60 + 8 =
    // 68.
    const Case cases[] = {
        {{{100, 100}, {200, 150}}, {counter}, {0, 0}},
        // Up is off the screen, so it goes down, which is shorter than either side.
        {{{750, 740}, {850, 790}}, {counter}, {0, -78}},
        {{{950, 300}, {1050, 350}}, {}, {-58, 0}},
        // Straight down would end under the phone: down and a little to the left is clear of all three.
        {{{880, 740}, {980, 790}}, {settings, counter, phone}, {-68, -78}},
    };
    for (const auto& [box, areas, way] : cases) {
        EXPECT_EQ(StaysInView::WayOut(box, areas, screen), way) << box.min.x << "," << box.min.y;
    }
}

} // namespace
} // namespace trovelle
