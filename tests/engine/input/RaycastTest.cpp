/*
 * Checks which node a touch finds, and that the kept drawing order follows changes to the scene.
 * The fixture switches off the checking of scene changes, builds a camera and leaves the pieces to
 * each test. A first raycast or sort puts the order in place, a change is made, and the next query
 * must already give the new answer. The last test needs no fixture and touches the rows of a
 * clipped list under two kinds of canvas.
 */
#include "engine/input/Raycast.hpp"

#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using namespace support;

/// Takes taps, so that a collider on its node counts.
class TapTaker : public Component, public IPointerClickHandler {
    void OnPointerClick(PointerEvent&) override {}

    DESCRIBED(TapTaker);
};

DESCRIBE(TapTaker, Component) {}

/// Here the order that stands is not sorted again behind its back: a missed change shows as a wrong answer.
class StandingOrder : public testing::Test {
protected:
    StandingOrder() {
        SceneChanges::SetChecking(false);
        Screen::SetSize(Screen::defaultSize);
        // A world unit is 100 pixels, and the middle of the screen is the origin.
        Build(R"({"Camera": {"size": 3.6}})");
    }

    // The setting is shared by the whole process, so it is put back for the tests that follow.
    ~StandingOrder() override { SceneChanges::SetChecking(true); }

    const Vec2 middle{640, 360};
};

// One way to alter the room: the label for a failure's trace, the change itself, and the name of
// the piece that a touch in the middle must find afterwards.
struct Change {
    std::string_view what;
    void (*make)(Node& root);
    std::string_view front;
};

// Neither result is checked, so the node must exist and carry a SpriteRenderer.
SpriteRenderer& SpriteOf(Node& root, std::string_view name) {
    return *root.Find(name)->GetComponent<SpriteRenderer>();
}

// Back and Front share the middle and the order 1, and Front wins the tie as the later sibling.
// Aside has order 5 but stands 3 units, or 300 pixels, to the right, so it wins only once moved to
// the middle. In the last case Front keeps its local position of zero under Aside and so lands at
// Aside's place, which leaves Back in the middle.
const Change changes[] = {
    {"a piece moves over the others", [](Node& root) { root.Find("Aside")->SetPosition(Vec3(0)); }, "Aside"},
    {"a piece moves behind in depth", [](Node& root) { root.Find("Front")->SetPosition(Vec3(0, 0, 5)); },
     "Back"},
    {"a piece is added in front",
     [](Node& root) {
         const Ref<Node> added = Node::Create("New", root);
         added->AddComponent<BoxCollider>();
         added->AddComponent<TapTaker>();
         added->AddComponent<SpriteRenderer>()->SetSortingOrder(7);
     },
     "New"},
    {"the front piece is removed",
     [](Node& root) {
         root.Find("Front")->Destroy();
         RunFrames();
     },
     "Back"},
    {"the front piece is switched off", [](Node& root) { root.Find("Front")->SetActive(false); }, "Back"},
    {"the front drawable is disabled", [](Node& root) { SpriteOf(root, "Front").SetEnabled(false); }, "Back"},
    {"a piece goes to a layer in front", [](Node& root) { SpriteOf(root, "Back").SetSortingLayer("Fore"); },
     "Back"},
    {"a piece goes to an order in front", [](Node& root) { SpriteOf(root, "Back").SetSortingOrder(2); },
     "Back"},
    {"a tie is settled by the tree's order anew", [](Node& root) { root.Find("Back")->SetAsLastSibling(); },
     "Back"},
    {"a piece is given another parent",
     [](Node& root) { root.Find("Front")->SetParent(root.Find("Aside"), Keep::LocalPose); }, "Back"},
};

TEST_F(StandingOrder, ATouchReachesTheFrontPieceAfterEachKindOfChange) {
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto root = Build(R"({"name": "Room", "children": [
            {"name": "Back", "BoxCollider": {}, "SpriteRenderer": {"sortingOrder": 1}, "TapTaker": {}},
            {"name": "Front", "BoxCollider": {}, "SpriteRenderer": {"sortingOrder": 1}, "TapTaker": {}},
            {"name": "Aside", "position": [3, 0, 0], "BoxCollider": {}, "TapTaker": {},
             "SpriteRenderer": {"sortingOrder": 5}}]})");
        RunFrames();
        // This raycast also makes the order stand. Without it the one after the change would sort
        // for the first time and could not be out of date.
        ASSERT_EQ(Raycast(middle).node, root->Find("Front"));
        change.make(*root);
        // Apart from the removal, no change runs a frame of its own, so the raycast itself must
        // notice what happened.
        const RaycastHit hit = Raycast(middle);
        // Stops here on a miss, as the node's name is read next.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.node->Name(), change.front);
        // The room has to go before the next is built, or its pieces would lie in the middle too.
        root->Destroy();
        RunFrames();
    }
}

TEST_F(StandingOrder, AFadeReachesTheDrawingStateHoweverItIsWritten) {
    const auto root =
        Build(R"({"Canvas": {}, "CanvasGroup": {}, "children": [{"name": "Veil", "Image": {}}]})");
    const auto group = root->GetComponent<CanvasGroup>();
    // Sorts anew on every call and takes the alpha with which the veil would be drawn; -1 says
    // that the veil is not in the order at all.
    const auto alphaOfVeil = [&] {
        for (const DrawItem& item : DrawOrder::Sort()) {
            if (item.drawable->Name() == "Veil") {
                return item.state.alpha;
            }
        }
        return -1.0f;
    };
    EXPECT_EQ(alphaOfVeil(), 1);
    group->SetAlpha(0.25f);
    EXPECT_EQ(alphaOfVeil(), 0.25f);
    *group->FindField("alpha").As<float>() = 0.5f;
    // The line above writes through a bare pointer, past SetAlpha, so the group has to be told
    // that its fields have changed.
    group->FieldsWritten();
    EXPECT_EQ(alphaOfVeil(), 0.5f);
}

// Enough rows that a sweep reads some ahead of others; the first and the fourth lie outside the clip.
TEST(GraphicTouch, AListIsTouchedOnlyWithinItsClipOverTheScreenAndBeforeTheCamera) {
    Screen::SetSize(Screen::defaultSize);
    Build(R"({"Camera": {"size": 3.6}})");
    for (const std::string_view canvas : {R"({})", R"({"mode": "Camera"})"}) {
        SCOPED_TRACE(canvas);
        std::string rows;
        for (int row = 0; row < 12; ++row) {
            // Doubled braces come out of the formatting as single ones. The rows' centres lie at
            // 150, 50, -50, -150 and so on, 100 apart, which is also their height.
            rows += fmt::format(
                R"({}{{"name": "Row{}", "Rect": {{"at": [0, {}], "size": [200, 100]}}, "Image": {{}}}})",
                row > 0 ? "," : "", row, 150 - 100 * row);
        }
        const auto root = Build(fmt::format(
            R"({{"Canvas": {}, "children": [{{"name": "List", "Rect": {{"size": 200}}, "RectClip": {{}},
                "children": [{}]}}]}})",
            canvas, rows));
        RunFrames();
        for (int row = 0; row < 12; ++row) {
            const Ref<Node> node = root->Find(fmt::format("List/Row{}", row));
            // The clip is 200 high and reaches from -100 to 100. Row 1 covers 0 to 100 and row 2
            // covers -100 to 0; row 0 begins where the clip ends, and row 3 and those after it lie
            // below.
            const Ref<Node> expected = row == 1 || row == 2 ? node : nullptr;
            // Touches the centre of the row through its own rectangle, so the same check holds for
            // both canvas modes.
            EXPECT_EQ(Raycast(Rect::Of(*node).LocalToScreen(Vec2(0))).node, expected) << node->Name();
        }
        root->Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace engine
