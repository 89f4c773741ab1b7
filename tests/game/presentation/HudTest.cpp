/*
 * Puts single pieces of the interface on a canvas of their own, taps or holds them at the middle
 * of the screen, and reads what they show and what they changed elsewhere. Most checks turn on
 * timing: they look just before and just after a count, banner or fade should end, or start a
 * second one while the first still runs. The switches are checked against both the device and the
 * saved settings, since the two have to agree.
 */
#include <gtest/gtest.h>

#include "engine/device/Haptics.hpp"
#include "engine/device/Notifications.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/currency/CurrencyClass.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/banners/PopUpInfoTutorialController.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/hud/CurrencyUIController.hpp"
#include "game/presentation/transitions/TransitionController.hpp"
#include "game/presentation/widgets/controls/BaseAnimButton.hpp"
#include "game/presentation/widgets/controls/FillMeter.hpp"
#include "game/presentation/widgets/controls/ToggleSlider.hpp"
#include "game/progression/notifications/NotificationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "support/Fingers.hpp"

namespace trovelle {
namespace {

using support::RunSeconds;

// Worked out from the default size, so it is the middle only while the screen has that size.
const Vec2 middle = Vec2(engine::Screen::defaultSize) / 2.0f;

// Builds the piece under a new canvas, lets a frame pass before it is touched, and returns the
// component on the piece's topmost node.
template <class T>
Ref<T> OnCanvas(std::string_view json) {
    const auto node = support::Build(json, support::Build(R"({"Canvas": {}})"));
    support::RunFrames();
    return node->GetComponent<T>();
}

// The banners share this path down to their label.
std::string LineOf(Ref<Component> banner) {
    return banner->GetNode().Find("Place/Plate/Label")->GetComponent<engine::Text>()->GetText();
}

TEST(CurrencyCounter, AlwaysEndsOnTheBalance) {
    support::Build(R"({"use": "scenes/game/managers/Economy"})");
    const auto text = OnCanvas<CurrencyUIController>(R"({"use": "hud/parts/Currencies"})")->CoinsText();
    const auto coins = MirelGameManager::CurrencyController()->GetCurrency(CurrencyType::SoftCurrency01);

    coins->SetAmount(1250);
    RunSeconds(0.5);
    // The count waits before it starts, so half a second later the old text still stands.
    EXPECT_EQ(text->GetText(), "0");
    RunSeconds(1);
    EXPECT_EQ(text->GetText(), "1,250");

    // Spent again before the count has begun.
    coins->SetAmount(2000);
    // The balance ends where the counter already is, so a count towards 2,000 that was still
    // waiting must not leave that on show.
    coins->SetAmount(1250);
    RunSeconds(2);
    EXPECT_EQ(text->GetText(), "1,250");
}

TEST(Banner, APlainOneDropsFurtherNoticesUntilItHasGone) {
    const auto banner = OnCanvas<PopUpInfoController>(R"({"use": "hud/parts/InfoBanner"})");
    banner->ShowPopUpSpriteIndex("Hud_Map", PopUpInfoController::TypeInfo::Shop, 5);
    // Had this notice been queued instead of dropped, the banner would still be up after 5.1
    // seconds.
    banner->ShowPopUpSpriteIndex("Too late", PopUpInfoController::TypeInfo::Shop, 5);
    RunSeconds(4.9);
    EXPECT_EQ(LineOf(banner), "Map");
    RunSeconds(0.2);
    EXPECT_FALSE(banner->IsEnabled());
}

TEST(Banner, TheFirstTapCompletesADialogueLineAndALaterOneClosesIt) {
    const auto banner = OnCanvas<PopUpInfoDialogueController>(R"({"use": "hud/parts/DialogueBanner"})");
    std::string calls;
    banner->onAccept.Add(banner, [&calls] { calls += "accept"; });
    banner->ShowPopup("Screens_Exit_Description", {}, {banner, [&calls] { calls += "close,"; }});
    RunSeconds(0.2);
    // The line is still being written, so this tap completes it. The next comes at the same moment
    // and must not close the banner before the player has had time to read.
    support::Tap(middle);
    support::Tap(middle);
    EXPECT_EQ(calls, "");
    RunSeconds(0.8);
    support::Tap(middle);
    // The callback given with the popup runs before the banner's own onAccept.
    EXPECT_EQ(calls, "close,accept");
}

TEST(Banner, TheTutorialsTakesOneTapForEachLine) {
    const auto banner = OnCanvas<PopUpInfoTutorialController>(R"({"use": "hud/parts/TutorialBanner"})");
    banner->ShowPopupQueue({"Hud_Map", "Hud_Store"});
    for (const char* line : {"Map", "Store"}) {
        // Two seconds let the line write itself out, so the single tap moves on instead of
        // completing it.
        RunSeconds(2);
        EXPECT_EQ(LineOf(banner), line);
        support::Tap(middle);
    }
    EXPECT_FALSE(banner->IsEnabled());
}

TEST(Fade, HoldsTouchesBackAndANewOneReplacesIt) {
    const auto fade = support::Build(R"({"TransitionController": {}})")->GetComponent<TransitionController>();
    int covers = 0;
    fade->FadeIn(0.75f, {fade, [&covers] { ++covers; }});
    RunSeconds(0.5);
    EXPECT_FALSE(engine::EventSystem::Enabled());

    // The fade in has a quarter of a second left. Replaced, it must never report that the screen
    // is covered, and the touches it held back have to return when the fade out is done.
    fade->FadeOut(0.5f);
    RunSeconds(1);
    EXPECT_EQ(covers, 0);
    EXPECT_EQ(fade->FadeMaterial()->GetFloat("_Threshold"), 0);
    EXPECT_TRUE(engine::EventSystem::Enabled());
}

TEST(Controls, AHeldButtonRepeatsEverFaster) {
    const auto button = OnCanvas<BaseAnimButton>(R"({"Image": {}, "BaseAnimButton": {}})");
    int repeats = 0;
    button->onPressed.Add(button, [&repeats] { ++repeats; });
    support::Press(middle);
    RunSeconds(1);
    EXPECT_EQ(repeats, 2);
    RunSeconds(1);
    // Set back to zero so that only the third second is counted: at least 8 repeats against 2 in
    // the first.
    repeats = 0;
    RunSeconds(1);
    EXPECT_GE(repeats, 8);

    support::Release();
    RunSeconds(0.5);
    EXPECT_EQ(button->GetNode().LocalScale(), Vec3(1));
}

TEST(Controls, AMeterDrawsItsFinalValue) {
    const auto meter = OnCanvas<FillMeter>(R"({"Image": {},
        "FillMeter": {"progressFill": "@", "durationFill": 0.11, "colorGradient": ["#000000", "#ffffff"]}})");
    // A value above 1 is held to 1. The fill time need not end on a frame, so the last step has to
    // land on the final value itself, where the gradient is pure white.
    meter->SetProgress(1.5f, false);
    RunSeconds(0.5);
    EXPECT_EQ(meter->GetComponent<engine::Image>()->FillAmount(), 1);
    EXPECT_EQ(meter->GetComponent<engine::Image>()->GetColor().r, 1);
}

// On a fresh save the switch shows off, and the haptics, whose own setting starts on, follow it; a tap turns
// both on and saves that, and a second turns both off.
TEST(Controls, TheHapticsSwitchStartsOffAndTheHapticsFollowIt) {
    support::Build(R"({"VibrationsManager": {}})");
    const auto toggle = OnCanvas<VibrationSlider>(R"({"use": "widgets/VibrationSwitch"})");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(engine::Haptics::IsEnabled());

    support::Tap(middle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    // The switch keeps its state in a saved variable, apart from what the device reports.
    EXPECT_TRUE(PersistentVariable<bool>("User:RegisterHaptics").Value());

    support::Tap(middle);
    // Off has to hold on the device and in both answers of the manager.
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    EXPECT_FALSE(VibrationsManager::IsVibrationEnabled());
    EXPECT_FALSE(VibrationsManager::IsSwitchedOn());
}

TEST(Controls, TheNotificationsSwitchTakesBackWhatIsScheduledWhenTurnedOff) {
    engine::Preferences::SetInt("PlayerAge", 30);
    const auto manager =
        support::Build(R"({"NotificationManager": {}})")->GetComponent<NotificationManager>();
    NotificationManager::RegisterNotifications("box_notify", "", "");
    manager->CreateNotification(60, "Hello", "Trovelle", "box_notify");
    // One is scheduled before the switch is touched; without it the empty list further down would
    // prove nothing.
    ASSERT_EQ(engine::Notifications::Scheduled().size(), 1u);
    const auto toggle = OnCanvas<NotificationsSlider>(R"({"use": "widgets/NotificationsSwitch"})");
    EXPECT_TRUE(toggle->IsOn());

    support::Tap(middle);
    EXPECT_FALSE(toggle->IsOn());
    // The default of 1 is what a missing key would give, so a 0 shows that the switch wrote it.
    EXPECT_EQ(engine::Preferences::GetInt("NotifcationsRegistered", 1), 0);
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());

    // What a hidden screen shows when it comes back is what holds by then.
    toggle->GetNode().SetActive(false);
    // This turns notifications on while the switch is hidden and cannot follow; it has to read the
    // setting again when it is shown.
    manager->RegisterNotificationTypes();
    toggle->GetNode().SetActive(true);
    EXPECT_TRUE(toggle->IsOn());
    support::Tap(middle);
    // The first tap turned them off and this one turns them on again, but what was taken back is
    // not scheduled anew.
    support::Tap(middle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());
}

TEST(Controls, ASquarerScreenGetsAWideBand) {
    engine::Screen::SetSize({1024, 768});
    const auto band = OnCanvas<engine::Rect>(R"({"Rect": {}, "SafeAreaHandler": {}})");
    // At 1024 wide, a band of 16 to 9 is 576 high. That leaves 192 of the 768, and the 96 below it
    // are an eighth of the height.
    EXPECT_FLOAT_EQ(band->GetAnchors().min.y, 0.125f);
    // The size is shared by the whole run, so it is put back for the tests that tap the middle.
    engine::Screen::SetSize(engine::Screen::defaultSize);
}

} // namespace
} // namespace trovelle
