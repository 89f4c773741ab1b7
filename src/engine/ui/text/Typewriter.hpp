#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Text;

/// Reveals the Text beside it letter by letter, resting at punctuation. It starts by itself when the text
/// changes, and carries on where it was when the text only grows.
class Typewriter : public Component {
public:
    /// Starts from the first letter, even if the text is the same.
    void ShowText(std::string_view text);
    void Restart();
    /// Shows the rest at once.
    void Skip();
    bool IsShowing() const { return showing; }
    void SetSpeed(float lettersPerSecond) { speed = lettersPerSecond; }

    AuthoredEvent<> onStarted;
    /// Once for each character, but not for those that are skipped.
    Event<char32_t> onCharacter;
    AuthoredEvent<> onTextShown;

protected:
    Text& GetText() const;

private:
    void LateUpdate() override;
    void NoticeChange();
    void StartFrom(int character);
    void RevealNext();

    float speed = 45;
    float sentencePause = 0.28f;
    float commaPause = 0.12f;

    std::string typedText;
    bool showing = false;
    float wait = 0;

    DESCRIBED(Typewriter);
};

} // namespace engine
