/*
 * Builds small node trees from JSON, lets the row, column and grid layouts place the children, and
 * compares the boxes. Changes are picked up when a frame runs, or at once through Layout::Rebuild.
 * Roots are pivoted on a corner where exact boxes are compared, so that the coordinates count from
 * that corner.
 */
#include "engine/ui/layout/Layout.hpp"

#include "engine/ui/text/Text.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

namespace {

Bounds BoxOf(Ref<Node> root, std::string_view path) {
    return Rect::Of(*root->Find(path)).WorldBounds();
}

} // namespace

TEST(Layout, ARowSharesSpareRoomAndClosesGaps) {
    const auto row =
        Build(R"({"Rect": {"size": [500, 100], "pivot": 0}, "RowLayout": {"padding": 10, "spacing": 20},
        "children": [{"name": "Fixed", "Rect": {"size": [100, 40]}},
                     {"name": "Ignored", "Rect": {"size": 50}, "LayoutElement": {"ignore": true}},
                     {"name": "Flexible", "Rect": {}, "LayoutElement": {"flex": 1}}]})");
    RunFrames();
    // The fixed child starts after the padding of 10 and is centred in the height: (100 - 40) / 2
    // = 30. The flexible one starts at 110 + 20 and takes the rest up to 490; the ignored one
    // costs neither room nor a gap.
    EXPECT_EQ(BoxOf(row, "Fixed"), (Bounds{{10, 30}, {110, 70}}));
    EXPECT_EQ(BoxOf(row, "Flexible"), (Bounds{{130, 10}, {490, 90}}));

    row->Find("Fixed")->SetActive(false);
    RunFrames();
    EXPECT_EQ(BoxOf(row, "Flexible"), (Bounds{{10, 10}, {490, 90}}));
}

TEST(Layout, InACrowdedRowTheTextGivesWay) {
    const auto row = Build(R"({"Rect": {"size": [200, 100], "pivot": 0}, "RowLayout": {},
        "children": [{"name": "Icon", "Rect": {"size": 60}}, {"name": "Price", "Text": {"text": "1,000,000,000"}}]})");
    RunFrames();
    // The icon keeps its 60, leaving 140 for a text that would like more.
    EXPECT_NEAR(BoxOf(row, "Icon").max.x, 60, 0.01);
    EXPECT_NEAR(BoxOf(row, "Price").max.x, 200, 0.01);
}

TEST(Layout, AGridGrowsAtOnceWhenRebuiltAndReflowsWhenResized) {
    const auto grid = Build(R"({"Rect": {"size": [330, 0], "pivot": [0, 1]}, "ContentFit": {"height": true},
        "GridLayout": {"cell": 100, "spacing": 10, "align": "top-left"}})");
    for (int index = 0; index < 4; ++index) {
        Build(R"({"Rect": {}})", grid)->SetName(std::to_string(index));
    }
    Layout::Rebuild(*grid);
    // Three cells and two gaps need 320 of the 330, so the fourth cell opens a second row: 2 * 100
    // + 10.
    EXPECT_EQ(Rect::Of(*grid).Height(), 210);
    EXPECT_EQ(BoxOf(grid, "3"), (Bounds{{0, -210}, {100, -110}}));

    Rect::Of(*grid).SetWidth(50);
    RunFrames();
    // Even a width below one cell keeps one column: 4 * 100 + 3 * 10.
    EXPECT_EQ(Rect::Of(*grid).Height(), 430);
}

TEST(Layout, NestedGroupsFollowATextThatWraps) {
    const auto bubble = Build(R"({"Rect": {"size": 0}, "ColumnLayout": {"padding": 10},
        "ContentFit": {"width": true, "height": true, "max": [300, 9000]},
        "children": [{"name": "Inner", "Rect": {}, "ColumnLayout": {},
                      "children": [{"name": "Words", "Text": {"text": "Hi", "size": 40}}]}]})");
    RunFrames();
    EXPECT_LT(Rect::Of(*bubble).Width(), 100);
    // One line is 50 high between two paddings of 10. The longer text reaches the maximum width
    // and wraps to two lines, giving 120.
    EXPECT_FLOAT_EQ(Rect::Of(*bubble).Height(), 70);

    bubble->GetComponentInChildren<Text>()->SetText("Hello there, neighbour");
    RunFrames();
    EXPECT_EQ(Rect::Of(*bubble).Size(), Vec2(300, 120));
}
