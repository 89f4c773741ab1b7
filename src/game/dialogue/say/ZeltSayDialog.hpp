#pragma once

#include "engine/flowchart/dialog/SayDialog.hpp"
#include "game/Common.hpp"

namespace engine {
class Animator;
} // namespace engine

namespace trovelle {

/// A say dialog that its animator opens and closes, with a name plate that takes the speaker's colour.
class ZeltSayDialog : public engine::SayDialog {
public:
    static inline Global<Event<>> onCharacterSetup;

    void Say(engine::SpokenLine line) override;
    void SetCharacter(Ref<engine::Character> character) override;

    void PlayAnimation(std::string_view state);
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// "left" or "right"; anything else is neither.
    void SetDialogSide(std::string_view side);
    /// Without a colour, the plate goes back to its own.
    void SetNameBackgroundColor(std::optional<Color> color);

protected:
    void Awake() override;

private:
    void Close(float secondsSinceDone) override;
    void SetWriterVolume();

    Ref<engine::Image> characterNameBackground;
    Ref<engine::Animator> UIAnimator;
    float fadeDuration = 0.25f;

    Color originalColor;

    DESCRIBED(ZeltSayDialog);
};

} // namespace trovelle
