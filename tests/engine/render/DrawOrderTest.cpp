/*
 * Checks the back-to-front order in which drawables are painted, and the fade and clip each one
 * carries. The trees are built from JSON and mostly named so that the expected order is a short
 * string. Many tests sort once, change something and sort again, comparing the structure count to
 * show that the change was not counted as one of structure. The last part plays seeded random
 * changes twice, once with the order followed from step to step and once sorted afresh, and
 * expects the same result at every step.
 */
#include "engine/render/DrawOrder.hpp"

#include <gtest/gtest.h>

#include <random>

#include "engine/Describe.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

// Every call sorts again, so it sees all changes made so far. Names are joined without a
// separator, which is why the trees give their drawables names of one or two characters.
std::string BackToFront() {
    std::string names;
    for (const DrawItem& item : DrawOrder::Sort()) {
        names += item.drawable->Name();
    }
    return names;
}

TEST(DrawOrder, GoesByLayerThenOrderThenDepthThenTree) {
    // Each sprite shows one rule outranking the next: f is last by its layer despite order -500, e
    // follows d by its order despite lying farther back at z = 9, and d follows b and c by a depth
    // of only 0.01. b and c tie and keep their tree order. x and y are switched off, one by its
    // component and one by its node, and must not appear.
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
        // Orders take turns through the tree, so equals are never neighbours at the start. Index
        // 4, for instance, is named 1B and has sorting order -1. All the 2s are drawn first, then
        // the 1s, then the 0s, each run from A to T.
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
    // Outside its group only the group's order 1 counts for b, so it goes before c at 5. Inside,
    // the nested group's 8 goes before b's own sprite at 9, and the Fore layer of a's sprite stays
    // within a's group. With the outer group off, 5, 8 and 9 meet directly and give c, a, b.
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
    // The sprites under Screen stay between its images b and e, sorted by layer among themselves,
    // so d does not join f although both name OverUI. The order -1 of e has no effect without
    // overrideSorting, while g, which has it, leaves Screen and follows f. The overlay canvas h
    // comes last despite its order -9, and x is missing because its canvas is off.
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
    // Taken after the first sort, so that only the changes below could raise it.
    const uint64_t structure = SceneChanges::StructureCount();

    root->Find("a")->SetLocalPosition({0, 0, -1});
    root->Find("Frame")->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
    EXPECT_EQ(BackToFront(), "cba");
    const DrawItem& clipped = DrawOrder::Sort().front();
    // The frame is 2 by 2 and now centred on (5, 0), hence x from 4 to 6.
    EXPECT_EQ(clipped.state.clip.min, Vec2(4, -1));
    EXPECT_EQ(clipped.state.clip.max, Vec2(6, 1));
}

// The value's type decides how the field is accessed, so an order is passed as 1 and a fade as
// 1.0f. Without FieldsWritten nothing would tell the object that its memory was changed directly.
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
    // Base's sprite lies at the piece's depth and b 1.5 nearer, against f at 3 and n at 1. At
    // depth 2 they are at 2 and 0.5, which gives f, a, n, b; at 5 they are at 5 and 3.5, both
    // behind f. The step to 2.2 passes nothing and must leave the order alone.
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
    // The group is placed by its own depth, 2, so x goes before m although its world depth of -3
    // is nearer than m's 1. The depths of x and y only settle their order within the group.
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
    // Each call sorts again and returns a copy, so no state from before a change is compared by
    // mistake.
    const auto state = [] { return DrawOrder::Sort().front().state; };
    // Fades multiply down the tree: 0.5 times 0.5. Once the outer one is 1, the inner 0.5 is all
    // that remains.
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
    // Nothing is sorted inside the loop, so all the moves are waiting when the next sort comes.
    // The last one, 9999, is odd and leaves a at -2, so b at -3 ends up in front.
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
    // Compared before the node itself is switched off: the count is expected to stand for a
    // component's switch, and nothing is claimed here for a node's.
    EXPECT_EQ(SceneChanges::StructureCount(), structure);
    root->Find("c")->SetActive(false);
    EXPECT_EQ(BackToFront(), "b");
}

/// A world of sprites in groups and fades, and of clipped canvases of images, drawn from a seed.
std::string RandomTree(std::mt19937& random, int depth, int& named) {
    // True once in so many draws. Places are whole numbers from -2 to 2, few enough that equal
    // depths come up often and the tie rules are exercised too.
    const auto chance = [&](unsigned in) { return random() % in == 0; };
    const auto place = [&] { return static_cast<int>(random() % 5) - 2; };
    std::string nodes;
    // The number of nodes is drawn once, in the loop's head: six at the top and none to two below.
    // Nesting ends at depth 3, and a canvas holds four images instead of a subtree. The counter
    // for names is shared by the whole recursion, so every name is unique.
    for (int index = 0, count = depth == 0 ? 6 : int(random() % 3); index < count; ++index) {
        const bool isCanvas = depth == 0 && chance(3);
        std::string node = fmt::format(R"({}{{"name": "n{}", "position": [{}, 0, {}])", index ? "," : "",
                                       named++, place(), place());
        node += isCanvas ? R"(, "Rect": {"size": [2, 2]}, "Canvas": {"mode": "World"}, "RectClip": {})"
                         : (chance(4) ? R"(, "SortingGroup": {})" : "");
        node += chance(3) ? R"(, "CanvasGroup": {"alpha": 0.5})" : "";
        if (!chance(4)) {
            node += fmt::format(R"(, "SpriteRenderer": {{"sortingOrder": {}, "enabled": {}}})", random() % 3,
                                !chance(5));
        }
        std::string children;
        for (int image = 0; isCanvas && image < 4; ++image) {
            children += fmt::format(
                R"({}{{"name": "n{}", "Rect": {{"size": [1, 1]}}, "Image": {{"enabled": {}}}{}{}}})",
                image ? "," : "", named++, !chance(4), chance(2) ? R"(, "CanvasGroup": {"alpha": 0.5})" : "",
                chance(2) ? R"(, "RectClip": {})" : "");
        }
        if (!isCanvas && depth < 3) {
            children = RandomTree(random, depth + 1, named);
        }
        nodes += node + R"(, "children": [)" + children + "]}";
    }
    return nodes;
}

/// One change of the kinds a frame makes: a move, a switch, an order written, a fade, a node switched.
void ChangeAtRandom(std::mt19937& random, Node& node) {
    const auto some = [&](int count) { return static_cast<int>(random() % count); };
    // A node may lack any of these, and a change meant for a missing one does nothing. How many
    // numbers are drawn depends on the node's parts, so two plays of a seed stay in step only
    // because their trees are the same.
    const auto sprite = node.GetComponent<SpriteRenderer>();
    const auto fade = node.GetComponent<CanvasGroup>();
    const auto group = node.GetComponent<SortingGroup>();
    // Moves take two of the seven numbers and so come up twice as often as each other kind.
    switch (some(7)) {
        case 0:
        case 1:
            node.SetLocalPosition(Vec3(some(5) - 2, 0, some(5) - 2));
            // Unread, the next move of the node, or of one above it, counts for nothing of its own.
            if (some(2) == 0) {
                node.Position();
            }
            break;
        case 2:
            if (const auto drawable = node.GetComponent<Drawable>()) {
                drawable->SetEnabled(!drawable->Enabled());
            }
            break;
        case 3:
            if (sprite) {
                Write(*sprite, "sortingOrder", some(3));
            }
            break;
        case 4:
            if (fade) {
                fade->SetAlpha(static_cast<float>(some(3)) / 2);
            }
            break;
        case 5:
            if (group) {
                Write(*group, "sortingOrder", some(3));
            }
            break;
        default:
            // The root has no parent and is left on, since switching it off would hide the whole
            // world for many steps.
            if (node.Parent() && some(4) == 0) {
                node.SetActive(!node.ActiveSelf());
            } else if (fade) {
                fade->SetShown(some(2) == 0);
            }
    }
}

/// What is drawn after each step of changes, in order, with its fade and clip.
std::vector<std::string> PlayChanges(unsigned seed, bool sortsAfresh) {
    constexpr int steps = 80;
    std::mt19937 random(seed);
    int named = 0;
    const auto root = support::Build(R"({"children": [)" + RandomTree(random, 0, named) + "]}");
    // Plain pointers will do: the changes move, switch and write nodes but never remove one, and
    // the root is destroyed only after the last step.
    std::vector<Node*> nodes;
    const auto gather = [&](const auto& self, Node& node) -> void {
        nodes.push_back(&node);
        for (const auto& child : node.OwnedChildren()) {
            self(self, *child);
        }
    };
    gather(gather, *root);
    std::vector<std::string> drawn;
    // Step 0 makes no change and records the starting order, so the result has 81 entries and an
    // entry's index is its step.
    for (int step = 0; step <= steps; ++step) {
        for (int change = 0, count = 1 + int(random() % 3); step > 0 && change < count; ++change) {
            ChangeAtRandom(random, *nodes[random() % nodes.size()]);
        }
        // Noting a change without saying what it was makes the coming sort start from nothing
        // instead of following the single changes.
        if (sortsAfresh) {
            SceneChanges::Note();
        }
        std::string items;
        for (const DrawItem& item : DrawOrder::Sort()) {
            const Bounds& clip = item.state.clip;
            // Fade and clip are part of the text, so a stale state shows even where the order is
            // right.
            items += fmt::format("{} {} {},{} {},{}; ", item.drawable->Name(), item.state.alpha, clip.min.x,
                                 clip.min.y, clip.max.x, clip.max.y);
        }
        drawn.push_back(items);
    }
    // Both plays share one scene, and nodes left over from this one would be drawn in the next.
    root->Destroy();
    support::RunFrames();
    return drawn;
}

// Checking sorts afresh at every frame, and so would never see a kept order drift over many frames of changes
// followed one by one: here the same changes are played twice, followed and sorted afresh.
class FollowedDrawOrder : public testing::Test {
protected:
    FollowedDrawOrder() { SceneChanges::SetChecking(false); }
    ~FollowedDrawOrder() override { SceneChanges::SetChecking(true); }
};

TEST_F(FollowedDrawOrder, ChangesOverManyFramesGiveTheFreshOrderAtEach) {
    constexpr unsigned seeds = 200;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        const std::vector<std::string> followed = PlayChanges(seed, false);
        const std::vector<std::string> fresh = PlayChanges(seed, true);
        // Both lists have the same length, so reaching the end of the first means that they are
        // equal. Otherwise the message gives the seed and the first step that differs, which is
        // enough to play it again.
        const auto differs = std::ranges::mismatch(followed, fresh);
        ASSERT_TRUE(differs.in1 == followed.end())
            << "seed " << seed << ", step " << differs.in1 - followed.begin() << ":\n"
            << *differs.in1 << "\n"
            << *differs.in2;
    }
}

} // namespace
} // namespace engine
