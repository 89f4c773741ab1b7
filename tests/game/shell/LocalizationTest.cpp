/*
 * Checks how a text is found by key, filled with parameters and references, and answered in the
 * selected language. The selection is shared by the static calls and stored in the preferences, so
 * it outlasts a reset of the runtime. Where a translation is lacking, the lookup falls back step
 * by step instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/assets/Validation.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

TEST(Localization, SubstitutesReferences) {
    SaveManager::SetGlobalVar("Guest", "Bo");
    const std::pair<const char*, const char*> cases[] = {
        {"{%Sample_Nested} {$Guest}", "<Title> Bo"},
        {"{$Sample:Count} {$00000000-0000-4000-8000-000000000001}", "7 0"},
        {"{$1} {$2} {$0} {$No:Such} {%None} {$Nobody}", "Ana [$2] [$0] [$No:Such] [%None] [$Nobody]"},
        {"{$Nobody} {%None}", "{$Nobody} {%None}"},
        {"}{{$1}} {0} {$1a} {$ 1} {", "}{Ana} {0} {$1a} {$ 1} {"},
    };
    // Parameters count from 1, so with one given, 0 and 2 match nothing. In these cases an unknown
    // reference is put in square brackets if another in the same text was resolved, while a text
    // with none resolved stays as it is.
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Localization::SubstituteVariables(input, {"Ana"}), expected);
    }
    // Only the beginning is compared: the expansion has to end, but where it stops is left open.
    EXPECT_TRUE(Localization::Get("Sample_Loop").starts_with("aaa"));
}

TEST(Localization, AnswersInTheSelectedLanguage) {
    EXPECT_EQ(Localization::Get("Sample_Greeting", "Ana", 3), "Hello Ana, you have 3");
    Localization::SelectLanguage("es");
    // An unknown code is ignored, so Spanish stays selected for the lines below.
    Localization::SelectLanguage("xx");
    EXPECT_EQ(Localization::Get("Sample_Greeting", {"Ana", "3"}), "Hola, Ana, tienes 3");
    EXPECT_EQ(Localization::GetFormat("Sample_Format", 5), "Día 05");
    EXPECT_EQ(Localization::GetOnlyFallback("Sample_Title"), "Title");
    EXPECT_EQ(Localization::Get("Sample_Unknown"), "[Sample_Unknown]");
    EXPECT_EQ(Localization::GetCommand("Sample_Title", "POSE"), "wave");
    EXPECT_EQ(Localization::GetCommand("Sample_Title", "EMOTION"), std::nullopt);

    // The choice is read back from the preferences, so the title is still Spanish afterwards.
    engine::Runtime::Reset();
    EXPECT_EQ(Localization::Get("Sample_Title"), "Título");
}

TEST(Localization, TakesOverTheChoiceOfTheOldLayout) {
    Preferences::SetString("currentLanguage", "Spanish");
    Preferences::SetInt("SAVED_LANGUAGE", 1);
    // The first question about the language takes the old choice over, stores it as a code and
    // removes both old keys.
    EXPECT_EQ(Localization::EnglishLanguageName(), "Spanish");
    EXPECT_EQ(Preferences::GetString("Verbalis.SelectedLanguage"), "es");
    EXPECT_FALSE(Preferences::HasKey("currentLanguage") || Preferences::HasKey("SAVED_LANGUAGE"));
}

TEST(Localization, AMissingTranslationFallsBackAndFailsValidation) {
    support::Provide("texts/test", R"({"Half": ["Half", ""], "None": [], "Odd": ["{$1}", "{$2}"]})");
    Localization::SelectLanguage("es");
    // Half has no Spanish text and falls back to English. None has neither, so its key is shown in
    // brackets.
    EXPECT_EQ(Localization::Get("Half"), "Half");
    EXPECT_EQ(Localization::Get("None"), "[None]");
    EXPECT_EQ(engine::Validation::Check("Localization").size(), 4u);
}

} // namespace
} // namespace trovelle
