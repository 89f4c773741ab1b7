/*
 * Feeds simulated fingers into the input and compares the pointer events that nodes receive with
 * an expected sequence. Witness components write "Name.event " into one shared string, which Heard
 * reads and empties, so each check covers only what came since the last. The fixture clears that
 * string and sets up a camera with the world's origin in the middle of the screen; tests then
 * build their pieces, press, move and release. The last test skips nodes and polls Input directly,
 * frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/Describe.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/EventTrigger.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "support/Fingers.hpp"

namespace engine {
namespace {

using namespace support;

std::string heard;

/// Writes down the taps that it gets.
class TapWitness : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
protected:
    void Note(std::string_view what) { heard += fmt::format("{}.{} ", Name(), what); }

private:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }

    DESCRIBED(TapWitness);
};

/// Writes down drags too, and may hand them on.
class DragWitness : public TapWitness, public IDragHandler {
    void OnBeginDrag(PointerEvent& event) override {
        Note("begin");
        // Without an heir the drag stays with this node; with one, the later drag and end events
        // go to the heir.
        if (heir) {
            event.HandDragTo(heir);
        }
    }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }

    Ref<Node> heir;

    DESCRIBED(DragWitness);
};

/// Lets touches through the left half of the screen.
class LeftHole : public Component, public IRaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x > 640; }

    DESCRIBED(LeftHole);
};

/// Counts the looks under the finger that reach it.
class LookCounter : public Component, public IRaycastFilter {
public:
    // Shared by all counters in the scene, so a test sets it to zero just before the part that it
    // measures.
    static inline int looks = 0;

private:
    bool IsRaycastLocationValid(Vec2) const override {
        ++looks;
        return true;
    }

    DESCRIBED(LookCounter);
};

/// A drag handler that also shows whether the finger is over it, as a button does.
class HoverWitness : public DragWitness, public IPointerEnterHandler, public IPointerExitHandler {
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }

    DESCRIBED(HoverWitness);
};

DESCRIBE(TapWitness, Component) {}
DESCRIBE(LeftHole, Component) {}
DESCRIBE(LookCounter, Component) {}
DESCRIBE(HoverWitness, DragWitness) {}
DESCRIBE(DragWitness, TapWitness) {
    type.Field("heir", &DragWitness::heir);
}

class Touches : public testing::Test {
protected:
    Touches() {
        heard.clear();
        Screen::SetSize(Screen::defaultSize);
        // A world unit is 100 pixels.
        Build(R"({"Camera": {"size": 3.6}})");
    }

    // Empties the string as it returns it, so no check sees the events of an earlier gesture.
    static std::string Heard() { return std::exchange(heard, {}); }

    const Vec2 middle{640, 360};
};

TEST_F(Touches, AReleaseIsAClickOnlyWithoutADragAndOverThePressedNode) {
    Build(R"({"children": [
        {"name": "Sofa", "DragWitness": {}, "BoxCollider": {"size": 2}},
        {"name": "Lamp", "position": [3, 0], "TapWitness": {}, "children": [{"name": "Shade", "BoxCollider": {}}]}]})");

    // Five pixels are too little to begin a drag, so the release still counts as a click.
    Press(middle);
    MoveTo(middle + Vec2(5, 0));
    Release();
    EXPECT_EQ(Heard(), "Sofa.down Sofa.up Sofa.click ");

    // Forty pixels in two steps begin a drag, with one drag event for each step. The finger is
    // still over the Sofa, whose box reaches 100 pixels to each side, yet there is no click.
    Press(middle);
    MoveTo(middle + Vec2(40, 0), 2);
    Release();
    EXPECT_EQ(Heard(), "Sofa.down Sofa.begin Sofa.drag Sofa.drag Sofa.up Sofa.end ");

    // The Lamp stands 3 units right of the middle, at 640 + 300 = 940. Its collider is on the
    // child Shade, which handles nothing, so the events rise to the Lamp. Nothing here takes
    // drags, so a move of 30 pixels does not cost the click.
    Press({940, 360});
    MoveTo({970, 360});
    Release();
    EXPECT_EQ(Heard(), "Lamp.down Lamp.up Lamp.click ");

    // The finger ends over the Sofa, so the Lamp gets its release but no click.
    Press({940, 360});
    MoveTo(middle);
    Release();
    EXPECT_EQ(Heard(), "Lamp.down Lamp.up ");
}

TEST_F(Touches, ADragTakesThePressAwayAndCanBeHandedOn) {
    Build(R"({"children": [
        {"name": "List", "DragWitness": {"heir": "@Chair"},
         "children": [{"name": "Card", "TapWitness": {}, "BoxCollider": {}}]},
        {"name": "Chair", "DragWitness": {}}]})");
    // The Card has no drag handler, so the drag goes to its parent, the List. The Card then gets
    // its up at once and no click, and the Chair takes over without a begin of its own.
    Press(middle);
    MoveTo(middle + Vec2(0, 20));
    Release();
    EXPECT_EQ(Heard(), "Card.down List.begin Card.up Chair.drag Chair.end ");
}

TEST_F(Touches, ADragLooksUnderTheFingerInEachFrameOnlyForAPressedNodeThatShowsIt) {
    const auto root = Build(R"({"children": [
        {"name": "Sofa", "DragWitness": {}, "LookCounter": {}, "BoxCollider": {"size": 2}},
        {"name": "Lamp", "position": [0, 3], "HoverWitness": {}, "BoxCollider": {}},
        {"name": "Lawn", "position": [-4, 0], "EventTrigger": {}, "LookCounter": {}, "BoxCollider": {"size": 2}}]})");
    // Among hundreds of pieces each look costs much of a frame; only the release needs one.
    const auto looksOfADrag = [](Vec2 from) {
        Press(from);
        MoveTo(from + Vec2(20, 0));
        LookCounter::looks = 0;
        MoveTo(from + Vec2(80, 0), 10);
        Release();
        return LookCounter::looks;
    };
    EXPECT_EQ(looksOfADrag(middle), 1);
    EXPECT_EQ(looksOfADrag({240, 360}), 1) << "a surface that hands events on to no one who hears the finger";
    const auto lawn = root->Find("Lawn")->GetComponent<EventTrigger>();
    lawn->onPointerExit.Add(lawn, [](PointerEvent&) {});
    // With someone listening for the exit, each of the ten steps must look, and the release makes
    // eleven.
    EXPECT_EQ(looksOfADrag({240, 360}), 11);

    // Throws away what the drags above wrote down.
    Heard();
    Press({640, 660});
    // The steps of 40 pixels lead to 620, 580, 540 and 500. The Lamp's box reaches from 610 to
    // 710, so the exit comes with the second step, before its drag event.
    MoveTo({640, 500}, 4);
    Release();
    EXPECT_EQ(Heard(),
              "Lamp.enter Lamp.down Lamp.begin Lamp.drag Lamp.exit Lamp.drag Lamp.drag Lamp.drag Lamp.up "
              "Lamp.end ");
}

TEST_F(Touches, TheFrontHitThatNoFilterRejectsTakesTheTap) {
    const auto root = Build(R"({"children": [
        {"name": "Veil", "Canvas": {}, "LeftHole": {}, "children": [{"name": "Dim", "Image": {}, "TapWitness": {}}]},
        {"name": "Floor", "BoxCollider": {"size": 9}, "SpriteRenderer": {"sortingOrder": 9}},
        {"name": "Front", "BoxCollider": {}, "SpriteRenderer": {"sortingOrder": 2}, "TapWitness": {}},
        {"name": "Back", "BoxCollider": {}, "SpriteRenderer": {"sortingOrder": 1}, "TapWitness": {}}]})");
    RunFrames();
    // The veil's filter accepts points right of 640 only: 650 meets the veil, while 630 goes
    // through to the sprites. There the Floor is drawn in front but handles nothing, so the Front
    // takes the tap.
    EXPECT_EQ(EventSystem::HandlerAt({650, 360}), root->Find("Veil/Dim"));
    EXPECT_EQ(EventSystem::HandlerAt({630, 360}), root->Find("Front"));
    // The second argument counts hits from the front, so 1 gives the one behind the first.
    EXPECT_EQ(Raycast({630, 360}, 1).node, root->Find("Back"));
    EXPECT_FALSE(EventSystem::Reaches({630, 360}, root->Find("Back")));
}

TEST_F(Touches, ASurfaceThatForwardsAPressStillGetsTheRelease) {
    const auto root = Build(R"({"children": [
        {"name": "Ui", "Canvas": {}, "children": [{"name": "Surface", "Image": {}, "EventTrigger": {"seeThrough": true}}]},
        {"name": "Cat", "BoxCollider": {}, "TapWitness": {}}]})");
    const auto surface = root->GetComponentInChildren<EventTrigger>();
    // Looks for the hit behind the surface, sends the press up from there and keeps the node that
    // took it as the pressed one. The surface must still hear the release.
    surface->onPointerDown.Add(surface, [](PointerEvent& event) {
        event.pointerPress =
            EventSystem::SendUpwards(Raycast(event.position, 1).node, PointerMessage::Down, event);
    });
    surface->onPointerUp.Add(surface, [](PointerEvent&) { heard += "Surface.up"; });
    RunFrames();
    Tap(middle);
    EXPECT_EQ(Heard(), "Cat.down Surface.up");
    // Behind a surface that is see-through a node counts as reached, unlike the Back piece of the
    // test before.
    EXPECT_TRUE(EventSystem::Reaches(middle, root->Find("Cat")));
}

TEST_F(Touches, SwitchingOffOrCancellingEndsAGestureWithoutAClick) {
    Build(R"({"children": [{"name": "Cat", "BoxCollider": {}, "TapWitness": {}}]})");
    Press(middle);
    // The pressed node still hears one up, so it is not left pressed. The release and the whole
    // tap made while events are off add nothing.
    EventSystem::SetEnabled(false);
    Release();
    Tap(middle);
    EXPECT_EQ(Heard(), "Cat.down Cat.up ");

    EventSystem::SetEnabled(true);
    Press(middle);
    // A cancelled touch ends like the case above, with an up and no click, and leaves no touch
    // counted.
    Input::FeedCancel();
    RunFrames(2);
    EXPECT_EQ(Heard(), "Cat.down Cat.up ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, PollingSeesEvenATapWithinOneFrameAndAPinch) {
    Input::FeedTouchDown(0, middle);
    Input::FeedTouchUp(0, middle);
    // Down and up came before the same frame. This frame shows the press, and the release is kept
    // for the next one, so polling code sees both.
    RunFrames();
    EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
    RunFrames();
    EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());

    Input::FeedTouchDown(7, {100, 100});
    Input::FeedTouchDown(8, {200, 100});
    RunFrames();
    Input::FeedTouchMove(8, {230, 100});
    Input::FeedKeyDown("Escape");
    RunFrames();
    // The fingers were 100 pixels apart and are now 130, so the pinch is 30. The pointer is the
    // finger that came down first.
    EXPECT_FLOAT_EQ(Input::Pinch(), 30);
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
    EXPECT_TRUE(Input::BackPressed());

    // No key up was fed in between, so this repeat belongs to the same press.
    Input::FeedKeyDown("Escape");
    RunFrames();
    EXPECT_FALSE(Input::BackPressed()) << "a held key must not close one screen after another";
}

} // namespace
} // namespace engine
