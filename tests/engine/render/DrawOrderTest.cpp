#include "engine/render/DrawOrder.hpp"

#include <gtest/gtest.h>

#include "engine/render/Drawable.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

std::string BackToFront() {
    std::string names;
    for (const DrawItem& item : DrawOrder::Sort()) {
        names += item.drawable->Name();
    }
    return names;
}

TEST(DrawOrder, GoesByLayerThenOrderThenDepthThenTree) {
    support::Build(R"({"children": [
        {"name": "f", "SpriteRenderer": {"sortingLayer": "Furniture", "sortingOrder": -500}},
        {"name": "e", "SpriteRenderer": {"sortingOrder": 1}, "position": [0, 0, 9]},
        {"name": "d", "SpriteRenderer": {}, "position": [0, 0, -0.01]},
        {"name": "b", "SpriteRenderer": {}},
        {"name": "c", "SpriteRenderer": {}},
        {"name": "x", "SpriteRenderer": {"enabled": false}},
        {"name": "y", "SpriteRenderer": {}, "active": false},
        {"name": "a", "SpriteRenderer": {"sortingOrder": -1}}]})");
    EXPECT_EQ(BackToFront(), "abcdef");
}

TEST(DrawOrder, AManyWayTieKeepsTheTreeOrder) {
    // Enough equals that the sort cannot get by with moving neighbours one by one.
    constexpr int perOrder = 20;
    std::string children;
    for (int index = 0; index < 3 * perOrder; ++index) {
        const int order = index % 3;
        children += fmt::format(R"({}{{"name": "{}{}", "SpriteRenderer": {{"sortingOrder": {}}}}})",
                                index == 0 ? "" : ",", order, char('A' + index / 3), -order);
    }
    support::Build(R"({"children": [)" + children + "]}");
    std::string expected;
    for (const char order : {'2', '1', '0'}) {
        for (int place = 0; place < perOrder; ++place) {
            expected += std::string(1, order) + char('A' + place);
        }
    }
    EXPECT_EQ(BackToFront(), expected);
}

TEST(DrawOrder, AGroupSortsAsOneUntilItIsSwitchedOff) {
    const auto root = support::Build(R"({"children": [
        {"name": "c", "SpriteRenderer": {"sortingOrder": 5}},
        {"name": "b", "SpriteRenderer": {"sortingOrder": 9}, "SortingGroup": {"sortingOrder": 1}, "children": [
            {"name": "a", "SortingGroup": {"sortingOrder": 8}, "SpriteRenderer": {"sortingLayer": "Fore"}}]}]})");
    EXPECT_EQ(BackToFront(), "abc");
    root->Find("b")->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(BackToFront(), "cab");
}

TEST(DrawOrder, CanvasesShareTheOrderWithSprites) {
    support::Build(R"({"Camera": {}, "children": [
        {"name": "h", "Canvas": {"mode": "Overlay", "sortingOrder": -9}, "Image": {}},
        {"name": "Screen", "Canvas": {"mode": "Camera", "sortingLayer": "UI"}, "children": [
            {"name": "g", "Canvas": {"overrideSorting": true, "sortingLayer": "OverUI", "sortingOrder": 1}, "Image": {}},
            {"name": "b", "Image": {}},
            {"name": "d", "SpriteRenderer": {"sortingLayer": "OverUI"}},
            {"name": "c", "SpriteRenderer": {}},
            {"name": "e", "Canvas": {"sortingOrder": -1}, "Image": {}},
            {"name": "Off", "Canvas": {"enabled": false}, "children": [{"name": "x", "Image": {}}]}]},
        {"name": "f", "SpriteRenderer": {"sortingLayer": "OverUI"}},
        {"name": "a", "SpriteRenderer": {"sortingLayer": "Fore"}}]})");
    EXPECT_EQ(BackToFront(), "abcdefgh");
}

// Moves and pictures leave which drawables there are alone, and the order is only brought up to date: a depth
// that passes another reorders them, and a clip follows the node that clips.
TEST(DrawOrder, APlaceChangedKeepsTheItemsButFollowsDepthsAndClips) {
    const auto root = support::Build(R"({"children": [
        {"name": "a", "SpriteRenderer": {}, "position": [0, 0, 1]},
        {"name": "Frame", "Rect": {"size": [2, 2]}, "Canvas": {"mode": "World"}, "RectClip": {}, "children": [
            {"name": "c", "Image": {}}]},
        {"name": "b", "SpriteRenderer": {}}]})");
    EXPECT_EQ(BackToFront(), "acb");
    const uint64_t structure = SceneChanges::StructureCount();

    root->Find("a")->SetLocalPosition({0, 0, -1});
    root->Find("Frame")->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
    EXPECT_EQ(BackToFront(), "cba");
    const DrawItem& clipped = DrawOrder::Sort().front();
    EXPECT_EQ(clipped.state.clip.min, Vec2(4, -1));
    EXPECT_EQ(clipped.state.clip.max, Vec2(6, 1));
}

TEST(DrawOrder, ADrawableSwitchedOffKeepsItsPlaceUntilItIsSwitchedOnAgain) {
    const auto root = support::Build(R"({"children": [
        {"name": "a", "SpriteRenderer": {}},
        {"name": "b", "SpriteRenderer": {"enabled": false}},
        {"name": "c", "SpriteRenderer": {}}]})");
    EXPECT_EQ(BackToFront(), "ac");
    const uint64_t structure = SceneChanges::StructureCount();
    const auto b = root->Find("b")->GetComponent<SpriteRenderer>();

    b->SetEnabled(true);
    EXPECT_EQ(BackToFront(), "abc");
    root->Find("a")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(BackToFront(), "bc");
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
    root->Find("c")->SetActive(false);
    EXPECT_EQ(BackToFront(), "b");
}

} // namespace
} // namespace engine
