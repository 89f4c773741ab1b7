/*
 * Reveals a Text by raising its count of visible characters as time passes. LateUpdate first
 * compares the text with the copy it last started on, then reveals letters until the wait is above
 * zero again. Both the natural end and an early one go through Skip, which raises onTextShown.
 */
#include "engine/ui/text/Typewriter.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine {

DESCRIBE(Typewriter, Component) {
    type.Field("speed", &Typewriter::speed);
    type.Field("sentencePause", &Typewriter::sentencePause);
    type.Field("commaPause", &Typewriter::commaPause);
    type.Field("onStarted", &Typewriter::onStarted);
    type.Field("onTextShown", &Typewriter::onTextShown);
    type.Method("ShowText", &Typewriter::ShowText);
    type.Method("Restart", &Typewriter::Restart);
    type.Method("Skip", &Typewriter::Skip);
}

void Typewriter::ShowText(std::string_view text) {
    GetText().SetText(text);
    Restart();
}

void Typewriter::Restart() {
    StartFrom(0);
}

void Typewriter::Skip() {
    // A text set just now is started first, or the next LateUpdate would take it for new and type
    // it after all.
    NoticeChange();
    // Clearing the flag first makes onTextShown come once per run, even if a handler calls Skip
    // again.
    if (std::exchange(showing, false)) {
        GetText().SetVisibleCharacters(GetText().CharacterCount());
        onTextShown.Raise();
    }
}

Text& Typewriter::GetText() const {
    return *GetComponent<Text>();
}

void Typewriter::LateUpdate() {
    NoticeChange();
    wait -= Time::Delta();
    // Time left over carries into the next frame, so the pace does not depend on the frame rate.
    // At 45 letters a second, a frame of 0.1 seconds reveals five.
    while (showing && wait <= 0) {
        RevealNext();
    }
}

void Typewriter::NoticeChange() {
    const Text& text = GetText();
    if (text.GetText() == typedText) {
        return;
    }
    // Emptying the text ends the run without onTextShown.
    if (text.GetText().empty()) {
        typedText.clear();
        showing = false;
        return;
    }
    // Every text starts with an empty one, so an empty copy does not count as growth.
    const bool grew = !typedText.empty() && text.GetText().starts_with(typedText);
    StartFrom(grew ? text.VisibleCharacters() : 0);
}

void Typewriter::StartFrom(int character) {
    // The copy must be current before handlers run, or NoticeChange would start the same text
    // again.
    typedText = GetText().GetText();
    GetText().SetVisibleCharacters(character);
    wait = 0;
    showing = true;
    onStarted.Raise();
}

void Typewriter::RevealNext() {
    Text& text = GetText();
    const int index = text.VisibleCharacters();
    // A speed of zero or less shows everything at once, and never reaches the division below.
    if (index >= text.CharacterCount() || speed <= 0) {
        Skip();
        return;
    }
    const std::u32string& characters = text.GetLayout().Content().characters;
    const char32_t character = characters[index];
    // Only punctuation before a blank rests, so "3.5" runs on and "..." rests once. Reading at the
    // string's size gives a null, so the last character adds no pause.
    const bool endsWord = characters[index + 1] == ' ' || characters[index + 1] == '\n';
    wait += 1 / speed;
    if (endsWord && std::u32string_view(U".!?…").find(character) != std::u32string_view::npos) {
        wait += sentencePause;
    } else if (endsWord && std::u32string_view(U",;:").find(character) != std::u32string_view::npos) {
        wait += commaPause;
    }
    text.SetVisibleCharacters(index + 1);
    onCharacter.Raise(character);
}

} // namespace engine
