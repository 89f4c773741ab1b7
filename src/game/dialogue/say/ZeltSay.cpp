/*
 * Runs one spoken line of a flowchart: it takes its turn, finds a window by key, sets that window
 * up and hands it the prepared text. SayDialogKey, ConfigureSayDialog and DoDialogSay are the
 * steps that a derived command can replace. Validate applies the length limit to the same {-}
 * wordings from which StoryTextMatch picks one at random.
 */
#include "game/dialogue/say/ZeltSay.hpp"

#include <regex>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Text.hpp"
#include "engine/flowchart/dialog/Character.hpp"
#include "engine/flowchart/dialog/CustomTag.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/SubstituteText.hpp"
#include "game/dialogue/say/DialogPacingConfigurator.hpp"
#include "game/dialogue/say/ZeltSayDialog.hpp"

namespace trovelle {

DESCRIBE(ZeltSay, engine::Say) {}

// "{-}Hi\n{-}Hello" splits into "", "Hi" and "Hello", and gives "Hi\n" or "Hello\n". The added
// line break in front lets the first marker split like the others, so piece 0 is empty and is
// skipped.
std::string ZeltSay::StoryTextMatch(const std::string& storyText) {
    if (!storyText.starts_with("{-}")) {
        return storyText;
    }
    // A wording runs from its marker up to the next marker that begins a line, and keeps its last line break.
    const auto wordings = engine::Split("\n" + storyText, "\n{-}");
    return wordings[1 + engine::Random::Index(wordings.size() - 1)] + "\n";
}

void ZeltSay::Validate(engine::Problems& problems) const {
    engine::Say::Validate(problems);
    SubstituteText::CheckMarkers(text, GetFlowchart(), problems);
    for (const std::string& translation : text.translations) {
        CheckLength(translation, problems);
    }
}

void ZeltSay::CheckLength(const std::string& translation, engine::Problems& problems) {
    // The window's text shrinks to its smallest size and then runs out of the plate, about this far.
    constexpr std::size_t mostLetters = 130;
    // Strips tags such as {wave}, {/wave} and <b>. Braces around anything but lowercase letters,
    // such as {%Key}, still count towards the length.
    static const std::regex tag(R"(\{/?[a-z]+\}|<[^<>]*>)");
    for (const std::string& wording : engine::Split(translation, "\n{-}")) {
        // Only the first piece can still carry its marker, as the split consumed the others.
        const std::string shown =
            std::regex_replace(wording.starts_with("{-}") ? wording.substr(3) : wording, tag, "");
        const std::size_t letters = engine::CountCodePoints(engine::Trim(shown));
        if (letters > mostLetters) {
            // Its opening words say which wording it is: the or: lines are all reported at their say's line.
            constexpr size_t shownLetters = 24;
            // Cut by code points, so that a character of several bytes is not split.
            const std::u32string opening = engine::DecodeUtf8(engine::Trim(shown)).substr(0, shownLetters);
            problems.Add("a line of {} letters (\"{}...\") is longer than the {} that fit the say window",
                         letters, engine::EncodeUtf8(opening), mostLetters);
        }
    }
}

void ZeltSay::OnEnter() {
    sayDialog = TakeTurn() ? NarrativeAssets::GetSayDialogue(SayDialogKey()) : nullptr;
    // Without a turn or a window the flowchart moves straight on, and the null sayDialog makes
    // OnStopExecuting do nothing.
    if (!sayDialog) {
        Continue();
        return;
    }
    sayDialog->SetActive(true);
    ConfigureSayDialog();
    // The wording is picked first, while its marker still begins the text; pacing then sees the
    // text with its variables filled in.
    const std::string tagged = engine::CustomTag::ApplyAll(StoryTextMatch(text.Current()));
    const std::string prepared = SubstituteText::SubstituteVariables(tagged, &GetFlowchart());
    if (const auto pacing = sayDialog->GetComponent<DialogPacingConfigurator>()) {
        pacing->ConfigurePacing(prepared);
    }
    DoDialogSay(prepared);
}

void ZeltSay::OnStopExecuting() {
    if (sayDialog) {
        sayDialog->ResetWriter();
    }
}

std::string ZeltSay::SayDialogKey() const {
    const bool hasOwn = character && !character->SayDialogName().empty();
    return hasOwn ? character->SayDialogName() : "_DefaultSay_";
}

void ZeltSay::ConfigureSayDialog() {
    sayDialog->SetCharacter(character);
    sayDialog->SetCharacterImage(portrait);
}

void ZeltSay::DoDialogSay(std::string preparedText) {
    sayDialog->Say(LineOf(std::move(preparedText)));
}

} // namespace trovelle
