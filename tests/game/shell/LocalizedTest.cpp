/*
 * Checks the component that keeps a text in step with the selected language. It refills the text
 * when a parameter or the language changes, wraps effects around it and mirrors its alignment for
 * languages read from right to left.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Text.hpp"
#include "game/shell/localization/Localized.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

// The node must have a Text, since the result is dereferenced unchecked.
engine::Text& TextOf(Ref<Node> node) {
    return *node->GetComponent<engine::Text>();
}

TEST(Localized, FollowsTheLanguageAndWrapsItsEffectsOnce) {
    const auto title = support::Build(R"({"Text": {}, "Localized": {"key": "Sample_Format"}})");
    const auto own = support::Build(
        R"({"Text": {"text": "Hi"}, "Localized": {"textApply": false, "effects": ["rainb", "wave"]}})");
    // Destroyed before the language changes, so the change must not reach a component that is
    // gone.
    support::Build(R"({"Text": {}, "Localized": {"key": "Sample_Title"}})")->Destroy();
    support::RunFrames();
    title->GetComponent<Localized>()->AddParameter(5);
    EXPECT_EQ(TextOf(title).GetText(), "Day 05");

    Localization::SelectLanguage("es");
    EXPECT_EQ(TextOf(title).GetText(), "Día 05");
    // The first effect listed ends up innermost. The language has changed since the wrapping, and
    // the tags must not be added a second time.
    EXPECT_EQ(TextOf(own).GetText(), "<wave><rainb>Hi</rainb></wave>");
}

TEST(Localized, MirrorsItsAlignmentForARightToLeftLanguage) {
    support::Provide("Localization", R"({"type": "Localization", "languages": [
        {"languageCode": "en", "languageEnName": "English", "languageOrig": "English"},
        {"languageCode": "es,he", "languageEnName": "Mirrored", "languageOrig": "-", "languageDirection": "rtl"}]})");
    const auto left = support::Build(R"({"Text": {"align": "left"}, "Localized": {}})");
    const auto centred = support::Build(R"({"Text": {}, "Localized": {}})");
    const auto kept =
        support::Build(R"({"Text": {"align": "left"}, "Localized": {"maintainTextAlignment": true}})");

    Localization::SelectLanguage("he");
    // Mirroring turns 0 into 1 and leaves the centre at 0.5, while the text that maintains its
    // alignment stays at 0.
    EXPECT_EQ(TextOf(left).Align().x, 1);
    EXPECT_EQ(TextOf(centred).Align().x, 0.5f);
    EXPECT_EQ(TextOf(kept).Align().x, 0);
    // Switching back gives 0 again, so the mirroring does not stick.
    Localization::SelectLanguage("en");
    EXPECT_EQ(TextOf(left).Align().x, 0);
}

} // namespace
} // namespace trovelle
