/*
 * Builds widgets from JSON on a fresh canvas and drives them with simulated presses, drags and the
 * wheel, then checks what they show, hold and report. Each test starts with Show or ShowList,
 * because the canvas is null until then. On turns a node's own units into the screen points that
 * the finger helpers take. Frames or seconds are run where a widget needs time to scale, glide or
 * spring back.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "support/Fingers.hpp"

namespace engine {
namespace {

using namespace support;

class Widgets : public testing::Test {
protected:
    /// Puts the nodes on a canvas.
    void Show(std::string_view children) {
        Screen::SetSize(Screen::defaultSize);
        // Only the outer text is a format string, so its braces are doubled. The children are
        // inserted as they are and keep single braces.
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "CanvasGroup": {{}}, "children": [{}]}})", children));
        RunFrames();
    }

    /// A point in the node's own units from its pivot.
    Vec2 On(std::string_view path, Vec2 local = Vec2(0)) const {
        // The path must name a node, as the result of Find is dereferenced. The point is worked
        // out from where the node is now, so a moved knob gives its new place.
        return Rect::Of(*canvas->Find(path)).LocalToScreen(local);
    }

    // The content is 2400 high in a view of 400, which leaves 2000 units to scroll. It is also a
    // button, so that a tap on the list shows in clicks.
    Ref<ScrollView> ShowList() {
        Show(R"({"name": "List", "Rect": {"size": [200, 400]}, "Image": {}, "RectClip": {},
                 "ScrollView": {"content": "@Content"}, "children": [
                    {"name": "Content", "Rect": {"anchor": "top", "size": [200, 2400]}, "Image": {}, "Button": {}}]})");
        Count(canvas->GetComponentInChildren<Button>());
        return canvas->GetComponentInChildren<ScrollView>();
    }

    void Count(Ref<Button> button) {
        button->onClick.Add(button, [this] { ++clicks; });
    }

    Ref<Node> canvas;
    // Each test gets a new fixture, so the count starts at 0.
    int clicks = 0;
};

TEST_F(Widgets, AButtonShowsThePressAndObeysItselfAndItsGroup) {
    Show(R"({"name": "Ok", "Rect": {"size": 100}, "Image": {"picture": "ui/button_primary"},
             "Button": {"pressScale": 0.9, "disabledPicture": "ui/button_disabled"}})");
    const auto button = canvas->GetComponentInChildren<Button>();
    const auto image = button->GetComponent<Image>();
    const auto picture = image->GetPicture();
    Count(button);
    Press(On("Ok"));
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button->GetNode().LocalScale().x, 0.9f);
    Release();
    RunSeconds(0.2);
    EXPECT_EQ(button->GetNode().LocalScale(), Vec3(1));

    button->SetInteractable(false);
    Tap(On("Ok"));
    EXPECT_NE(image->GetPicture(), picture);
    button->SetInteractable(true);
    // The group's lock stops the tap as the button's own does, but leaves the picture as it was.
    // Of the three taps only the first counts.
    canvas->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(On("Ok"));
    EXPECT_EQ(image->GetPicture(), picture);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AGroupKeepsExactlyOneToggleOn) {
    Show(R"({"name": "Tabs", "Rect": {}, "ToggleGroup": {}, "children": [
        {"name": "A", "Rect": {"size": 50}, "Image": {}, "Toggle": {"group": "@Tabs", "isOn": true, "graphic": "@Mark"},
         "children": [{"name": "Mark"}]},
        {"name": "B", "Rect": {"size": 50, "at": [100, 0]}, "Image": {}, "Toggle": {"group": "@Tabs"}}]})");
    std::string changes;
    for (const auto toggle : canvas->GetComponentsInChildren<Toggle>()) {
        toggle->onValueChanged.Add(toggle,
                                   [&, toggle](bool on) { changes += toggle->Name() + (on ? "+" : "-"); });
    }
    // Turning B on turns A off first, hence "A-B+". The second tap would turn B off, which the
    // group does not let happen, so it adds nothing.
    Tap(On("Tabs/B"));
    Tap(On("Tabs/B"));
    EXPECT_EQ(changes, "A-B+");
    EXPECT_FALSE(canvas->Find("Tabs/A/Mark")->ActiveSelf());
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"({"name": "Volume", "Rect": {"size": [400, 40]}, "Image": {},
             "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "@Fill", "handle": "@Knob"},
             "children": [{"name": "Fill", "Image": {}}, {"name": "Knob", "Rect": {"size": 40}}]})");
    const auto slider = canvas->GetComponentInChildren<Slider>();
    std::vector<float> values;
    slider->onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    // From the centre, 85 is 285 of 400 along: 7.125 of 10, rounded to 7. The knob then stands at
    // 7 * 40 - 200 = 80, not under the finger.
    Press(On("Volume", {85, 0}));
    EXPECT_NEAR(On("Volume/Knob").x, On("Volume", {80, 0}).x, 0.01);
    // The finger is now beyond the end and above the slider, yet still drags it. Both moves give
    // 10, and the second reports nothing as the value stays the same.
    MoveTo(On("Volume", {400, 90}));
    MoveTo(On("Volume", {500, 90}));
    Release();
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(values, (std::vector<float>{7, 10}));
    EXPECT_FLOAT_EQ(canvas->Find("Volume/Fill")->GetComponent<Image>()->FillAmount(), 0.2f);
}

TEST_F(Widgets, AFlickGlidesAndCatchingItTapsNothing) {
    const auto list = ShowList();
    Press(On("List", {0, -100}));
    MoveTo(On("List", {0, 100}), 10);
    EXPECT_NEAR(list->Content()->At().y, 200, 0.1);
    Release();
    RunSeconds(0.1);
    // This tap lands while the list glides, so it stops the list instead of clicking. The next one
    // finds it at rest and clicks.
    Tap(On("List"));
    const float caught = list->Content()->At().y;
    EXPECT_GT(caught, 260);
    RunSeconds(1);
    EXPECT_EQ(list->Content()->At().y, caught);
    EXPECT_EQ(clicks, 0);
    Tap(On("List"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListSpringsBackAlsoWhenItsDragWasHandedAway) {
    const auto list = ShowList();
    Ref<PointerEvent> gesture;
    EventSystem::OnAnyPress().Add(list, [&](PointerEvent& event) { gesture = event; });
    Press(On("List", {0, 100}));
    MoveTo(On("List", {0, -100}), 10);
    // The finger pulls 200 past the top end, but the content follows only part of the way.
    EXPECT_LT(list->Content()->At().y, -20);
    EXPECT_GT(list->Content()->At().y, -150);
    // The list loses the drag without a Release here, and must still return to its end and come to
    // rest.
    gesture->HandDragTo(canvas);
    RunSeconds(1.5);
    EXPECT_NEAR(list->Content()->At().y, 0, 0.01);
    EXPECT_EQ(list->Velocity(), Vec2(0));
}

TEST_F(Widgets, ARowWithinAColumnPassesOnTheDragsAcrossIt) {
    Show(
        R"({"name": "Page", "Rect": {"size": 400}, "ScrollView": {"content": "@Rows", "inertia": false}, "children": [
        {"name": "Rows", "Rect": {"anchor": "top", "size": [400, 900]},
         "ScrollView": {"content": "@Cards", "horizontal": true, "vertical": false, "inertia": false}, "children": [
            {"name": "Cards", "Rect": {"anchor": "left", "size": 900}, "Image": {}}]}]})");
    // The first drag runs mainly along the row and moves the cards by -150. The second runs mainly
    // across it, so the page takes it and moves by 100. The 10 units of sideways drift in each
    // move neither. Without inertia the contents stay where the finger left them.
    for (const Vec2 way : {Vec2(-150, 10), Vec2(10, 100)}) {
        Press(On("Page"));
        MoveTo(On("Page", way), 2);
        Release();
    }
    EXPECT_NEAR(Rect::Of(*canvas->Find("Page/Rows/Cards")).At().x, -150, 0.1);
    EXPECT_NEAR(Rect::Of(*canvas->Find("Page/Rows")).At().y, 100, 0.1);
}

TEST_F(Widgets, CodeAndTheWheelScrollUpToTheEnds) {
    const auto list = ShowList();
    list->SetVerticalNormalizedPosition(0.25f);
    // Position 1 is the top and 0 the bottom, so 0.25 lies 0.75 * 2000 = 1500 down.
    EXPECT_FLOAT_EQ(list->Content()->At().y, 1500);
    list->ScrollTo(list->Content()->GetNode());
    // Scrolling to the content itself brings its middle to the view's middle: 1200 - 200 = 1000 of
    // 2000, or 0.5.
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0.5f);
    // Far more than the distance left, to show that the wheel stops at the bottom end.
    Input::FeedWheel(-99, On("List"));
    RunFrames();
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0);
}

} // namespace
} // namespace engine
