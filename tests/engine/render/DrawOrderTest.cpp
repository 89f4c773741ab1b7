#include "engine/render/DrawOrder.hpp"

#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/CanvasGroup.hpp"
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

template <class T>
void Write(Object& object, std::string_view field, T value) {
    *object.FindField(field).As<T>() = value;
    object.FieldsWritten();
}

// Only the moved piece is looked at again, and what lies below it two levels down moves with it.
TEST(DrawOrder, APieceDraggedAcrossOthersSortsByItsDepthAtEachStep) {
    const auto root = support::Build(R"({"children": [
        {"name": "f", "SpriteRenderer": {}, "position": [0, 0, 3]},
        {"name": "n", "SpriteRenderer": {}, "position": [0, 0, 1]},
        {"name": "Piece", "position": [0, 0, 4], "children": [
            {"name": "Base", "children": [{"name": "a", "SpriteRenderer": {}}]},
            {"name": "b", "SpriteRenderer": {}, "position": [0, 0, -1.5]}]}]})");
    EXPECT_EQ(BackToFront(), "afbn");
    const uint64_t structure = SceneChanges::StructureCount();
    const struct {
        float depth;
        std::string order;
    } steps[] = {{2, "fanb"}, {2.2f, "fanb"}, {0, "fnab"}, {5, "abfn"}, {2.2f, "fanb"}, {4, "afbn"}};
    for (const auto& [depth, order] : steps) {
        root->Find("Piece")->SetLocalPosition({1, 0, depth});
        EXPECT_EQ(BackToFront(), order) << depth;
    }
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
}

TEST(DrawOrder, AGroupMovedInDepthCarriesAllItHoldsAndAnOrderWrittenAsAFieldCounts) {
    const auto root = support::Build(R"({"children": [
        {"name": "Group", "SortingGroup": {}, "position": [0, 0, 2], "children": [
            {"name": "x", "SpriteRenderer": {}, "position": [0, 0, -5]},
            {"name": "y", "SpriteRenderer": {}}]},
        {"name": "m", "SpriteRenderer": {}, "position": [0, 0, 1]}]})");
    EXPECT_EQ(BackToFront(), "yxm");
    const uint64_t structure = SceneChanges::StructureCount();

    root->Find("Group")->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(BackToFront(), "myx");
    Write(*root->Find("m")->GetComponent<SpriteRenderer>(), "sortingOrder", 1);
    EXPECT_EQ(BackToFront(), "yxm");
    root->Find("Group/x")->SetLocalPosition({0, 0, 3});
    EXPECT_EQ(BackToFront(), "xym");
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
}

// A fade or clip that changes reaches the states of the modifiers below it, which read nothing that changed.
TEST(DrawOrder, FadesAndClipsFollowTheirFieldsAndNodesDownTheTree) {
    const auto root = support::Build(R"({"children": [
        {"name": "Frame", "Rect": {"size": [2, 2]}, "Canvas": {"mode": "World"}, "RectClip": {},
         "CanvasGroup": {"alpha": 0.5}, "children": [
            {"name": "Inner", "CanvasGroup": {"alpha": 0.5}, "children": [{"name": "c", "Image": {}}]}]}]})");
    const auto state = [] { return DrawOrder::Sort().front().state; };
    EXPECT_EQ(state().alpha, 0.25f);
    const uint64_t structure = SceneChanges::StructureCount();

    Write(*root->Find("Frame")->GetComponent<CanvasGroup>(), "alpha", 1.0f);
    EXPECT_EQ(state().alpha, 0.5f);
    root->Find("Frame/Inner")->GetComponent<CanvasGroup>()->SetAlpha(0.2f);
    EXPECT_EQ(state().alpha, 0.2f);
    root->Find("Frame")->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(state().clip.min, Vec2(4, -1));
    EXPECT_EQ(state().clip.max, Vec2(6, 1));
    EXPECT_EQ(state().alpha, 0.2f);
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
}

TEST(DrawOrder, MoreChangesThanAreFollowedOneByOneStillGiveTheFreshOrder) {
    const auto root = support::Build(R"({"children": [
        {"name": "a", "SpriteRenderer": {}}, {"name": "b", "SpriteRenderer": {}, "position": [0, 0, 1]}]})");
    EXPECT_EQ(BackToFront(), "ba");
    constexpr int moves = 10000;
    for (int move = 0; move < moves; ++move) {
        root->Find("a")->SetLocalPosition({0, 0, move % 2 == 0 ? 2 : -2});
        // Reading the place makes the next move a change of its own.
        root->Find("a")->Position();
    }
    root->Find("b")->SetLocalPosition({0, 0, -3});
    EXPECT_EQ(BackToFront(), "ab");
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
