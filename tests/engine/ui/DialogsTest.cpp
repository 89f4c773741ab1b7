/*
 * Drives toasts, pickers and dialogs through simulated time and key presses, then looks at what
 * stands in the scene. Toasts are shown one at a time for about two seconds each, so the tests
 * first run one second to look in the middle of a turn and then move on in whole turns. The picker
 * and back key tests find the open field and button by type, and a reference that turns false
 * tells them the dialog has closed.
 */
#include "engine/ui/dialogs/Dialogs.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "support/Frames.hpp"

using namespace engine;
using namespace support;

TEST(Dialogs, ToastsTakeTurnsAndGo) {
    Dialogs::Toast("First");
    Dialogs::Toast("Second");
    for (const char* expected : {"First", "Second"}) {
        RunSeconds(1);
        ASSERT_EQ(Text::AllVisible().size(), 1u);
        EXPECT_EQ(Text::AllVisible()[0].text->GetText(), expected);
        RunSeconds(1.2);
    }
    EXPECT_FALSE(FindInScene<Text>());
}

TEST(Dialogs, ABurstOfToastsWaitsOutsideTheSceneAndIsShownInTurn) {
    for (int index = 0; index < 200; ++index) {
        Dialogs::Toast(std::to_string(index));
    }
    RunSeconds(1);
    // Inactive nodes are counted too, so a waiting toast may not have even a hidden node.
    EXPECT_EQ(FindAllInScene<Text>(Inactive::Include).size(), 1u) << "waiting toasts would cost every frame";
    // Two more turns from the middle of toast 0 lead to the middle of toast 2, at five seconds.
    RunSeconds(2 * 2);
    ASSERT_EQ(Text::AllVisible().size(), 1u);
    EXPECT_EQ(Text::AllVisible()[0].text->GetText(), "2");
}

// A server's pushed cheats had each toasted why they were refused, some thousands of turns of seconds a
// minute.
TEST(Dialogs, OnlySoManyToastsWaitAndNoneTwice) {
    Dialogs::Toast("Shown");
    for (int index = 0; index < 200; ++index) {
        // The hundred repeats leave one entry, then 100 to 106 fill the remaining places and 107
        // to 199 are dropped.
        Dialogs::Toast(index < 100 ? "Again" : std::to_string(index));
    }
    std::vector<std::string> shown;
    RunSeconds(1);
    // Twelve turns outlast the nine expected toasts, so a tenth one would show up in the list.
    for (int turn = 0; turn < 12; ++turn) {
        for (const auto& visible : Text::AllVisible()) {
            shown.push_back(visible.text->GetText());
        }
        RunSeconds(2);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Shown", "Again", "100", "101", "102", "103", "104", "105", "106"}));
}

// The testers' service may say a kilobyte, which had run out of the toast's plate over the screen above and
// below.
TEST(Dialogs, AToastOfManyWordsKeepsToItsPlate) {
    std::string words;
    while (words.size() < 1000) {
        words += "the key is on its way ";
    }
    Dialogs::Toast(words);
    RunSeconds(1);
    const auto visible = Text::AllVisible();
    ASSERT_EQ(visible.size(), 1u);
    const auto& [text, area] = visible[0];
    const Bounds plate = text->GetNode().Parent()->GetComponent<Rect>()->ScreenBounds();
    EXPECT_TRUE(plate.Contains(area.min) && plate.Contains(area.max))
        << area.min.y << ".." << area.max.y << " within " << plate.min.y << ".." << plate.max.y;
    RunSeconds(4);
}

TEST(Dialogs, ADatePickerKeepsTheTimeAndRefusesNonsense) {
    std::optional<DateTime> picked;
    Dialogs::PickDate(DateTime(2026, 3, 2, 10, 20, 30),
                      Callback<DateTime>::Unowned([&](DateTime value) { picked = value; }));
    const auto field = FindInScene<TextField>();

    // February has no 30th: the press must neither call back nor close the picker, as the same
    // field is used again below.
    field->SetText("2026-02-30");
    FindInScene<Button>()->onClick.Raise();
    RunFrames();
    EXPECT_FALSE(picked);

    field->SetText("2027-01-05");
    FindInScene<Button>()->onClick.Raise();
    RunFrames();
    // The field is given only a date; 10:20:30 comes from the value the picker was opened with.
    EXPECT_EQ(picked, DateTime(2027, 1, 5, 10, 20, 30));
    EXPECT_FALSE(field);
}

TEST(Dialogs, TheBackKeyPeelsOffOneThingAtATimeBeforeTheGameSeesIt) {
    // Returns whether a back press is left over for the game after one frame, in which open
    // dialogs get the chance to take it.
    const auto gameSeesBack = [] {
        Input::FeedKeyDown("Escape");
        Input::FeedKeyUp("Escape");
        RunFrames();
        return Input::BackPressed();
    };
    Dialogs::Show("", "Answer me", {"OK"}, {}, Dialogs::Answer::Required);
    // Opened above the dialog, so it takes back presses first. Leaving it by the back key must not
    // count as picking, hence the failing callback.
    Dialogs::PickTime(DateTime(2026, 3, 2), Callback<DateTime>::Unowned([](DateTime) { FAIL(); }));
    const auto field = FindInScene<TextField>();

    EXPECT_FALSE(gameSeesBack());
    ASSERT_TRUE(field) << "the first press only ends the typing";
    EXPECT_FALSE(gameSeesBack());
    EXPECT_FALSE(field);
    // A dialog that requires an answer stays open on a back press but still keeps it from the
    // game.
    EXPECT_FALSE(gameSeesBack());
    ASSERT_TRUE(FindInScene<Button>());

    FindInScene<Button>()->onClick.Raise();
    RunFrames();
    EXPECT_TRUE(gameSeesBack());
}
