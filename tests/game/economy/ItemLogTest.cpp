/*
 * Drives a paged item log made of two linked pages that take turns as the visible one. Small test
 * types fix the totals, and the slots record the index they were given, so paging can be read as
 * plain numbers. The window is moved first by its arrow and then by shifting the strip, with
 * frames run after each move before the results are read.
 */
#include "engine/Describe.hpp"
#include "game/economy/inventoryscreens/ItemLogPage.hpp"
#include "game/economy/inventoryscreens/ItemLogWindow.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

struct NumberSlot : ItemLogCore {
    // The sum is the item's index in the whole log: slot 1 of a page starting at 2 shows 3.
    void Configure(int i, int startIndex) override { shown = startIndex + i; }
    // Marks a slot past the last item; -1 cannot be confused with an index.
    void DisableSlot() override { shown = -1; }

    int shown = -1;

    DESCRIBED(NumberSlot);
};

struct NumberPage : ItemLogPageCore {
    // Seven items in slots of two fill four pages, 0 to 3, and the last holds a single item. The
    // limit of 3 is thus the last page's index.
    int PageLimit() const override { return 3; }
    int TotalSlots() const override { return 2; }
    int TotalItems() const override { return 7; }

    DESCRIBED(NumberPage);
};

struct NumberWindow : ItemLogGridWindow {
    // Must agree with TotalItems of the pages, or the window and its pages would wrap at different
    // places.
    int TotalOrderedItems() const override { return 7; }

    DESCRIBED(NumberWindow);
};

DESCRIBE(NumberSlot, ItemLogCore) {}
DESCRIBE(NumberPage, ItemLogPageCore) {}
DESCRIBE(NumberWindow, ItemLogGridWindow) {}

TEST(ItemLog, PagesWrapAndLeapOverEachOtherWhileTheMarkerFollows) {
    support::Provide("test/Page", R"({ "NumberPage": { "SlotsParent": "@", "positionXOffset": 3 },
        "children": [{ "name": "First", "NumberSlot": {} }, { "name": "Second", "NumberSlot": {} }] })");
    const auto root = support::Build(R"({
        "NumberWindow": { "pages": ["@A", "@B"], "PageCircles": ["@Dot0", "@Dot1"], "PageIndexToken": "@Token" },
        "children": [{ "name": "Dot0" }, { "name": "Dot1" }, { "name": "Token" }, { "name": "Strip", "children": [
          { "name": "A", "use": "test/Page", "NumberPage": { "LinkedPage": "@B" } },
          { "name": "B", "use": "test/Page", "position": [3, 0], "NumberPage": { "LinkedPage": "@A", "currentPage": 1 } }] }] })");
    const auto window = root->GetComponent<NumberWindow>();
    const auto token = root->Find("Token");
    const auto shown = [&](const char* slot) { return root->Find(slot)->GetComponent<NumberSlot>()->shown; };

    // Going left from page 0 wraps to page 3, which starts at item 3 * 2 = 6 and leaves its second
    // slot empty.
    window->OnLeftArrow();
    support::RunFrames(3);
    EXPECT_EQ(window->mainPage, 3);
    EXPECT_EQ(shown("Strip/A/First"), 6);
    EXPECT_EQ(shown("Strip/A/Second"), -1);
    EXPECT_FALSE(token->ActiveSelf()) << "there is no fourth dot";

    // A shift of a little more than the page offset of 3 brings the other page into view, wrapping
    // from page 3 to 0. A then leaps ahead to x = 6 and shows page 1, whose first item is 1 * 2 =
    // 2.
    root->Find("Strip")->SetLocalPosition(Vec2(-3.2f, 0));
    support::RunFrames(3);
    EXPECT_EQ(window->mainPage, 0);
    EXPECT_EQ(token->Parent()->Name(), "Dot0");
    EXPECT_EQ(root->Find("Strip/A")->LocalPosition().x, 6);
    EXPECT_EQ(shown("Strip/A/First"), 2);
}

} // namespace

} // namespace trovelle
