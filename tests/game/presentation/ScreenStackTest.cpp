/*
 * Takes the popup stack through pushing, presenting, popping and closing, and checks which screen
 * can be used, which one still exists, and which events and preferences follow. The fixture offers
 * two kinds of screen: Kept, which sits in the scene and is cached, and Plain, which is made from
 * a provided description. Steps are mostly half a second apart, because a screen that is still
 * opening cannot be popped.
 */
#include <gtest/gtest.h>

#include "engine/device/Preferences.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/presentation/navigation/BFDPopup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Preferences::GetString;

class ScreenStack : public testing::Test {
protected:
    void SetUp() override {
        // The description has to be provided before the stack is built, since the child Kept uses
        // it as well.
        support::Provide("Popups/Plain", R"({"use": "Popups/base/Window", "ModalWithClosePopup": {}})");
        stack = support::Build(R"({"Canvas": {}, "PopupNavigationController": {"cachedPopups": ["@Kept"]},
            "children": [{"name": "Kept", "use": "Popups/Plain", "active": false}]})")
                    ->GetComponent<PopupNavigationController>();
        stack->Init();
        PopupNavigationController::OnAllPopupsClosed->Add(stack, [this] { ++timesEmptied; });
    }

    // Returns once the opening has had time to finish, so that the next step meets a settled
    // screen.
    Ref<ModalWithClosePopup> Push(std::string_view name) {
        const auto screen = stack->GetPopup<ModalWithClosePopup>(name);
        stack->PushNavigationItem(screen);
        support::RunSeconds(0.5);
        return screen;
    }

    static void PressBack() {
        engine::Input::FeedKeyDown("Escape");
        support::RunFrames();
        engine::Input::FeedKeyUp("Escape");
        support::RunSeconds(0.5);
    }

    // Being active is not enough: a covered screen may still be there, so full opacity and taking
    // input are asked for too.
    static bool IsUsable(Ref<NavigationItem> screen) {
        return screen->IsActiveAndEnabled() && screen->CanvasGroup()->Alpha() == 1 &&
               screen->CanvasGroup()->Interactable();
    }

    Ref<PopupNavigationController> stack;
    int timesEmptied = 0;
};

TEST_F(ScreenStack, APushedScreenCoversTheOneBelowUntilItCloses) {
    const auto below = Push("Kept");
    const auto above = Push("Plain");
    EXPECT_FALSE(IsUsable(below));
    EXPECT_EQ(GetString("Current_Visited_Screen"), "Plain");

    // The half second spent in Push comes on top of this, yet the preference below holds 65, as it
    // counts whole seconds.
    support::RunSeconds(65);
    PressBack();
    // The reference turns false because Plain was destroyed on closing. Kept, being cached, is
    // still found under its name at the end.
    EXPECT_FALSE(above);
    EXPECT_TRUE(IsUsable(below));
    EXPECT_EQ(engine::Preferences::GetInt("Total_Time_Spent_Looking_Plain"), 65);
    EXPECT_EQ(timesEmptied, 0);

    PressBack();
    EXPECT_EQ(timesEmptied, 1);
    EXPECT_EQ(GetString("Current_Visited_Screen"), "Main");
    EXPECT_EQ(stack->GetPopupReference<ModalWithClosePopup>("Kept"), below);
}

TEST_F(ScreenStack, APresentedScreenLeavesTheOneBelowAloneAndCannotBePoppedWhileItOpens) {
    const auto below = Push("Plain");
    stack->PresentNavigationItem(stack->GetPopup<ModalWithClosePopup>("Plain"));
    // No frame has run since the screen was presented, so it is still opening and the pop is
    // refused: the count stays at 2.
    stack->PopPresentedNavigationItem();
    EXPECT_EQ(stack->NavigationStackCount(), 2);

    support::RunSeconds(0.5);
    EXPECT_TRUE(IsUsable(below));
    stack->PopNavigationItem();
    EXPECT_EQ(stack->Top(), below);
    // Presenting never hid the lower screen, so it has no way back to animate when the upper one
    // goes.
    EXPECT_FALSE(below->animating);
}

TEST_F(ScreenStack, ClosingAllLeavesNothingShownAndTellsEveryScreen) {
    const auto kept = Push("Kept");
    const auto overlay = stack->GetPopup<ModalWithClosePopup>("Plain");
    stack->PresentNavigationItem(overlay);
    int left = 0;
    for (const auto& screen : {kept, overlay}) {
        screen->onLeftStack.Add(stack, [&left] { ++left; });
    }

    stack->CloseAll();
    // A single frame is enough here, so closing all does not wait for the closing animations.
    support::RunFrames();
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(kept->IsActiveAndEnabled());
    EXPECT_EQ(left, 2);
    // Pushing the cached screen once more shows that closing all left it fit for use.
    EXPECT_TRUE(IsUsable(Push("Kept")));
}

TEST_F(ScreenStack, TheBackKeyGoesTheCloseButtonsWayAndOnlyWhenAllowed) {
    int closes = 0;
    // This handler only counts and does not pop, so the same screen stays on top for all the
    // attempts below.
    Push("Plain")->SetonClose({stack, [&closes] { ++closes; }});
    *PopupNavigationController::AllowBackButton = false;
    PressBack();
    EXPECT_EQ(closes, 0);

    *PopupNavigationController::AllowBackButton = true;
    PressBack();
    stack->Top().As<ModalWithClosePopup>()->OnCloseButton();
    stack->Top().As<ModalWithClosePopup>()->OnCloseButton();
    // The key press counts once, and the two button calls within one frame count once together:
    // three attempts, two closes.
    EXPECT_EQ(closes, 2);
}

TEST_F(ScreenStack, ARevealClosesItselfButNotWhenAnotherScreenCutsItShort) {
    support::Provide("Popups/Reveal", R"({"use": "Popups/base/Reveal", "BFDPopup": {}})");
    const auto reveal = stack->GetPopup<BFDPopup>("Reveal");
    int closes = 0;
    // The handler pops whatever is on top. If the reveal closed itself while covered, it would
    // take the screen above it away instead.
    reveal->SetonClose({stack, &PopupNavigationController::PopNavigationItem});
    reveal->onClosePopupAction.Add(stack, [&closes] { ++closes; });
    stack->PushNavigationItem(reveal);
    // Three frames let the reveal begin but not finish before the next screen covers it.
    support::RunFrames(3);

    const auto above = Push("Plain");
    support::RunSeconds(2);
    EXPECT_EQ(stack->Top(), above);

    // With the upper screen gone the reveal is on top again, and now it closes itself, exactly
    // once.
    PressBack();
    support::RunSeconds(2);
    EXPECT_FALSE(stack->IsAnyPopupOpen());
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace trovelle
