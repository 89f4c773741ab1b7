/*
 * Dialogue scripts are written inline here, loaded into a flowchart and checked for what the
 * player would see. Running tests execute a block, let frames or seconds pass, then read the texts
 * in the scene or the flowchart's variables. Validating tests put a single line into a block and
 * compare the faults it leaves in the log. Taps go to the active say dialog or to the answer
 * buttons, and since windows need time to come in, the waits between steps are part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include <span>

#include "engine/assets/Validation.hpp"
#include "engine/base/ColorText.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/SubstituteText.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dialogue/say/ZeltSay.hpp"
#include "game/dialogue/say/ZeltSayDialog.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/shell/localization/Localization.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Button;
using support::RunSeconds;
using testing::ElementsAre;

// The script is loaded before the chart is handed back, so a caller can go straight to
// ExecuteBlock or Validate. No block runs until it is asked for.
Ref<ZeltFlowchart> Chart(std::string_view script) {
    const auto flowchart = Node::Create("Chart")->AddComponent<ZeltFlowchart>();
    flowchart->LoadText(script);
    return flowchart;
}

// PlainText leaves out the tags, so "{em}larga{/em}" is compared as "larga". Callers compare the
// whole list in order, so a leftover window fails them too.
std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& text : engine::FindAllInScene<engine::Text>()) {
        texts.push_back(text->PlainText());
    }
    return texts;
}

// A say dialog must already be active, since its writer is used unchecked. The three frames let
// the dialog act on the tap before the caller looks.
void TapDialog() {
    engine::SayDialog::ActiveSayDialog()->GetWriter()->OnNextLineEvent();
    support::RunFrames(3);
}

TEST(Dialogue, SubstitutesKeysAndPrivateVariables) {
    const auto flowchart = Chart(R"(
        var Buns = 3
        var Loop = "a{$Loop}"
        var Nested = "{%LANGUAGE_EN}"
        public Secret = 1)");
    // The level is a persistent variable that the script does not declare, so its case shows that
    // a key may also name one by its string id.
    const auto* level = SaveManager::GetPersistentVariableBase("User:PlayerLevel");
    const std::string english = Localization::Get("LANGUAGE_EN");
    // A key that cannot be resolved comes back in square brackets when another key in the text was
    // replaced; a text where none resolves comes back unchanged. A replaced value may hold keys
    // itself, as Nested does, so the text is gone through again. Loop holds its own key: each of
    // five passes adds one "a", and then the remaining key is left as it is, which keeps the
    // substitution from running for ever.
    const std::pair<std::string, std::string> cases[] = {
        {"{$Buns} {%LANGUAGE_EN%} {$Nested}", "3 " + english + " " + english},
        {"{$Buns} {$Secret} {%Nothing}", "3 [$Secret] [%Nothing]"},
        {"{$Secret} {% LANGUAGE_EN}", "{$Secret} {% LANGUAGE_EN}"},
        {"{$" + level->StringIdVariable() + "}", "0"},
        {"{$Loop}", "aaaaa{$Loop}"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(SubstituteText::SubstituteVariables(input, flowchart.Get()), expected);
    }
}

/// Each line, alone in a block, is reported with the expected mistake, or with none.
void ExpectProblems(std::span<const std::pair<std::string, const char*>> cases) {
    for (const auto& [line, expected] : cases) {
        engine::Problems problems("chart");
        // The line lands in the block Init, so an option under test can name Init as its target.
        // The variables ahead of it give the cases two private names and a public one.
        Chart("var Buns = 3\nvar Nested = \"\"\npublic Secret = 1\n== Init\n" + line)->Validate(problems);
        if (expected) {
            // ElementsAre asks for exactly one fault, so a second mistake in the line fails the
            // case just as a missing one does. Taking the faults also leaves the log empty for the
            // next case.
            EXPECT_THAT(Log::TakeFaults(), ElementsAre(testing::HasSubstr(expected))) << line;
        } else {
            EXPECT_THAT(Log::TakeFaults(), ElementsAre()) << line;
        }
    }
}

TEST(Dialogue, ALineShowsOnlyPrivateVariablesAndNeverMixesThemWithTexts) {
    // The last case puts the mixture into menuTitle while the option's own text is fine, so
    // attributes that are shown must be checked as well as the text after the colon.
    const std::pair<std::string, const char*> cases[] = {
        {"ZeltSay: {$Buns} {$Nested}", nullptr},
        {"ZeltSay: {$Secret}", "is public"},
        {"ZeltSay: {$Nothing}", "no variable \"Nothing\""},
        {"ZeltSay: {$Buns} {%LANGUAGE_EN}", "not both"},
        {"option: {$Secret} -> Init", "is public"},
        {"option menuTitle=\"{%LANGUAGE_EN} {$Buns}\": Yes | Sí -> Init", "not both"},
    };
    ExpectProblems(cases);
}

TEST(Dialogue, ALineIsWrittenInEveryLanguage) {
    // A bar separates the languages, and an empty side counts as missing. "{0}!" has no words to
    // translate, so one wording serves both languages. An "or" line is another wording of the line
    // above and must itself give both languages.
    const std::pair<std::string, const char*> cases[] = {
        {"ZeltSay: Hello", "in 2 languages"},
        {"ZeltSay: Hello | ", "missing in language 2"},
        {"option: | Sí -> Init", "missing in language 1"},
        {"ZeltSay: {0}!", nullptr},
        {"ZeltSay: Hello | Hola\n    or: Hi", "\"or\" gives 1 of the 2 languages"},
    };
    ExpectProblems(cases);
}

// Each wording must fit the say window, and one that does not is named by its opening; its tags take no room.
TEST(Dialogue, ALineFitsTheSayWindow) {
    // The longest wording that fits has 130 letters; one more makes the 131 that the faults below
    // report.
    const std::string most(130, 'a');
    // Each language and each "or" is measured alone, so two wordings of 130 pass together. The
    // last case counts letters, not bytes: "é" takes two bytes in UTF-8, so 131 letters are 132
    // bytes, and the quoted opening must not cut it in half.
    const std::pair<std::string, const char*> cases[] = {
        {"ZeltSay: " + most + "a | a", "131 letters (\"aaaa"},
        {"ZeltSay: a | {em}" + most + "{/em}", nullptr},
        {"ZeltSay: " + most + " | a\n    or: " + most + " | a", nullptr},
        {"ZeltSay: a | a\n    or: é" + std::string(130, 'b') + " | a", "131 letters (\"ébbb"},
    };
    ExpectProblems(cases);
}

TEST(Dialogue, DrawsOneWordingOfALine) {
    // The set drops repeated draws and sorts the rest, so the expected order is fixed however the
    // draws fall. With even chances, 50 draws miss one of the two wordings about twice in 2^50
    // runs.
    std::set<std::string> drawn;
    for (int draw = 0; draw < 50; ++draw) {
        drawn.insert(ZeltSay::StoryTextMatch("{-}A{-}B\n{-}C\nD"));
    }
    // Only a {-} at the start of a line opens a new wording; the one between A and B stays in the
    // text. Lines without a marker, such as D, belong to the wording above them.
    EXPECT_THAT(drawn, ElementsAre("A{-}B\n", "C\nD\n"));
    // A text that does not open with the marker has nothing to draw from and comes back untouched,
    // without an added line end.
    EXPECT_EQ(ZeltSay::StoryTextMatch("A{-}B"), "A{-}B");
}

// The name plate keeps its own light colour, on which each of the cast's colours reads.
TEST(Dialogue, ASpeakersNameTakesTheirColour) {
    support::Build(R"({ "use": "scenes/game/managers/Neighbourhood" })");
    const auto flowchart = Chart("== Init\nbrenn: Morning | Buenos días\norlene: Ahoy | Hola");
    flowchart->ExecuteBlock("Init");
    RunSeconds(0.6);
    const Ref<Node> dialog =
        engine::SayDialog::ActiveSayDialog()->GetNode().Find("Safe/Window/Plate/NamePlate");
    const auto name = dialog->Find("Name")->GetComponent<engine::Text>();
    // Read before the speaker changes, so that the check after Orlene's line can tell whether the
    // plate was tinted along with the name.
    const Color plate = dialog->Find("Tint")->GetComponent<engine::Image>()->GetColor();
    EXPECT_EQ(name->GetText(), "Brenn Tarnby");
    EXPECT_EQ(name->GetColor(), *engine::ParseColor("#c47a34"));
    // The first tap completes the line still being typed, the second moves on to the next speaker.
    TapDialog();
    TapDialog();
    EXPECT_EQ(name->GetText(), "Orlene Tarn");
    EXPECT_EQ(name->GetColor(), *engine::ParseColor("#3d88b4"));
    EXPECT_EQ(dialog->Find("Tint")->GetComponent<engine::Image>()->GetColor(), plate);
    // Three channels above 2.7 together means an average above 0.9.
    EXPECT_GT(plate.r + plate.g + plate.b, 2.7f) << "a light plate";
}

TEST(Dialogue, OneTapFinishesTheTypingAndTheNextGoesOn) {
    // The second wording of each line is the one shown from here on.
    Localization::SelectLanguage("es");
    const auto flowchart = Chart(R"(
        == Init
        ZeltSay showAlways=false: A long first line | Una primera frase {em}larga{/em}
        ZeltSay: Bye | Adiós)");
    flowchart->ExecuteBlock("Init");
    // Long enough for the window to open but too short to finish the first line, so the next tap
    // has typing to complete.
    RunSeconds(0.6);
    TapDialog();
    EXPECT_THAT(ShownTexts(), ElementsAre("Una primera frase larga"));
    TapDialog();
    EXPECT_THAT(ShownTexts(), ElementsAre("Adiós"));

    flowchart->StopAllBlocks();
    RunSeconds(0.5);
    // Stopping the blocks also takes the window away, given half a second.
    EXPECT_THAT(ShownTexts(), ElementsAre());
    flowchart->ExecuteBlock("Init");
    RunSeconds(1);
    // showAlways=false skips a line that was already shown, and that memory outlives
    // StopAllBlocks. The second run therefore opens on the last line without a tap.
    EXPECT_THAT(ShownTexts(), ElementsAre("Adiós"));
}

TEST(Dialogue, OnlyOneAnswerCountsAndAVisitedOneCanHide) {
    // The total tells which answers ran: 1 is One alone, 10 is Ten alone, and 11 would mean that
    // both counted.
    const auto flowchart = Chart(R"(
        var Chosen = 0
        == Init
        option hideIfVisited=true: One<price>120</price> -> One
        option: Ten<price>0</price> -> Ten
        == One
        set $Chosen += 1
        goto Init
        == Ten
        set $Chosen += 10)");
    flowchart->ExecuteBlock("Init");
    // A price is a text of its own beside its answer, and a price of 0 shows none, so two options
    // give three texts.
    EXPECT_THAT(ShownTexts(), ElementsAre("One", "120", "Ten"));
    // Taps that come too early are ignored, so the first click has to wait for the menu to be
    // ready.
    RunSeconds(0.5);
    const auto buttons = engine::FindAllInScene<Button>();
    buttons[0]->Click();
    // Ten is tapped for up to two seconds while the menu closes. The reference turns false once
    // its button is destroyed, which ends the loop.
    for (int tap = 0; tap < 20 && buttons[1]; ++tap) {
        buttons[1]->Click();
        RunSeconds(0.1);
    }
    // Block One jumps back to Init, so the menu needs time to open again, now without the visited
    // answer.
    RunSeconds(3);
    EXPECT_EQ(flowchart->GetVariable<int>("Chosen"), 1);
    EXPECT_THAT(ShownTexts(), ElementsAre("Ten"));
}

TEST(Dialogue, AnAnswerTakesNoTapUntilItsWindowHasComeIn) {
    const auto flowchart = Chart(R"(
        var Chosen = 0
        == Init
        option: Yes | Sí -> Yes
        == Yes
        set $Chosen = 1)");
    flowchart->ExecuteBlock("Init");
    const auto answer = engine::FindInScene<Button>();
    // The waits add up, so the clicks fall at 0, 0.1 and 0.3 seconds after the menu opens, and
    // none may count.
    for (const double seconds : {0.0, 0.1, 0.2}) {
        RunSeconds(seconds);
        answer->Click();
    }
    // Two seconds would let a wrongly accepted click run its block before the variable is read.
    RunSeconds(2);
    EXPECT_EQ(flowchart->GetVariable<int>("Chosen"), 0);
    answer->Click();
    RunSeconds(2);
    EXPECT_EQ(flowchart->GetVariable<int>("Chosen"), 1);
}

TEST(Dialogue, AStoreMenuOffersAProductAndTryBuyPaysForIt) {
    const int id = engine::Assets::Require<NStoreObject>("Stores/furniture/Furniture")->ItemIds().front();
    const auto item = InventoryDatabase::GetItemByID(id);
    // fmt turns the doubled braces into single ones and puts the id in both places, so the menu
    // offers the same product that the block Buy pays for.
    const auto flowchart = Chart(fmt::format(R"(
        == Init
        ZeltStoreMenu Stores/furniture/Furniture itemIds=[{{itemIds={0} text="<Name>" targetBlock=Buy}}]
        == Buy
        if TryBuy Stores/furniture/Furniture {0}
            set $ItemID += 1
        end)",
                                             id));
    const int owned = item->GetAmount();
    // The first round cannot pay, so TryBuy fails and the body of the if is skipped. The second
    // can, so after both rounds the variable and the owned amount have each risen by one.
    for (const int coins : {0, 10'000}) {
        SaveManager::GetPersistentVariableBase("Inventory_Currency:Inventory_Currency_soft_currency01")
            ->SetValue(coins);
        flowchart->ExecuteBlock("Init");
        EXPECT_THAT(ShownTexts(), ElementsAre(Localization::Get(item->DataName()), testing::_));
        RunSeconds(0.5);
        engine::FindInScene<Button>()->Click();
        RunSeconds(2);
    }
    EXPECT_EQ(flowchart->GetVariable<int>("ItemID"), 1);
    EXPECT_EQ(item->GetAmount(), owned + 1);
}

TEST(Dialogue, AppearDatesAreSetAndReadBack) {
    support::Provide("activities/Stall", R"({"type": "NBasicActivityData", "id": 10990})");
    // Start serves twice: the end date is taken from it before the block overwrites it with the
    // activity's own start date. NeverAgain reads back as year 9999, while the end keeps the
    // custom 2026.
    const auto flowchart = Chart(R"(
        var Start = date
        var End = date
        == Init
        set $Start = "05/01/2026 10:00:00"
        SetActivityEndAppearDate Custom activityId=10990 sourceVariable=$Start
        SetActivityStartAppearDate NeverAgain activityId=10990
        GetActivityStartAppearDate 10990 $Start
        GetActivityEndAppearDate 10990 $End
        == Reset
        ResetAppearDate [10990]
        GetActivityStartAppearDate 10990 $Start)");
    flowchart->ExecuteBlock("Init");
    EXPECT_EQ(flowchart->GetVariable<engine::DateTime>("Start").Year(), 9999);
    EXPECT_EQ(flowchart->GetVariable<engine::DateTime>("End").Year(), 2026);
    flowchart->ExecuteBlock("Reset");
    // A reset activity reads back as the smallest date, not as the date it had before.
    EXPECT_EQ(flowchart->GetVariable<engine::DateTime>("Start"), engine::DateTime::MinValue());
}

TEST(Dialogue, WindowsAreSharedUntilTheZoneChanges) {
    const auto plain = NarrativeAssets::GetSayDialogue("Unknown");
    EXPECT_EQ(plain->Name(), "SayDialog");
    // Windows are kept by the name asked for: the same name gives the same window again, another
    // name gets its own, even when both fall back to the plain one.
    EXPECT_EQ(NarrativeAssets::GetSayDialogue("Unknown"), plain);
    EXPECT_NE(NarrativeAssets::GetSayDialogue("Other"), plain);
    EXPECT_FALSE(NarrativeAssets::GetActiveFlowchart("Unknown"));
    NarrativeAssets::CleanSceneNarrativeAssets();
    // The old window is gone only after frames have run; then the reference held here turns false
    // and the next request makes a new window.
    support::RunFrames();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(NarrativeAssets::GetSayDialogue("Unknown"));
}

} // namespace
} // namespace trovelle
