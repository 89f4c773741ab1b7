/*
 * Wraps the engine's say window with open and close animations, a coloured name plate and signals
 * around each line. Say sets the voice volume, reopens a closed window, raises Started and then
 * lets the base type the line; Ended is raised on completion. Awake stores the plate's colour, to
 * which SetNameBackgroundColor returns when given none.
 */
#include "game/dialogue/say/ZeltSayDialog.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"
#include "game/dialogue/say/SayDialogSignals.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

DESCRIBE(ZeltSayDialog, engine::SayDialog) {
    type.Field("characterNameBackground", &ZeltSayDialog::characterNameBackground).Required();
    type.Field("UIAnimator", &ZeltSayDialog::UIAnimator).Required();
    type.Field("fadeDuration", &ZeltSayDialog::fadeDuration);
    type.Method("PlayAnimation", &ZeltSayDialog::PlayAnimation);
    type.Method("SetTrigger", &ZeltSayDialog::SetTrigger);
    type.Method("SetDialogSide", &ZeltSayDialog::SetDialogSide);
}

void ZeltSayDialog::Awake() {
    originalColor = characterNameBackground->GetColor();
}

void ZeltSayDialog::Say(engine::SpokenLine line) {
    SetWriterVolume();
    if (UIAnimator->CurrentState() == "close") {
        PlayAnimation("open");
    }
    // Copies the line before its onComplete is replaced, so the wrapper calls the original
    // callback and not itself. Listeners to Ended hear of it before that callback runs.
    const SayDialogEventArgs args{this, line};
    line.onComplete = {this, [args] {
                           SayDialogSignals::Ended->Raise(args);
                           args.Line.onComplete();
                       }};
    SayDialogSignals::Started->Raise(args);
    SayDialog::Say(std::move(line));
}

// Runs for each line, so a changed SFX level reaches the next line.
void ZeltSayDialog::SetWriterVolume() {
    const auto audio = Zelt::AudioManager();
    if (const auto voice = GetWriter()->Voice(); voice && audio) {
        voice->volume = audio->GetVolumeLevelForTrack(ACollectionGroup::SFX);
    }
}

void ZeltSayDialog::SetCharacter(Ref<engine::Character> character) {
    SayDialog::SetCharacter(character);
    onCharacterSetup->Raise();
    if (const auto named = character.As<ZeltCharacter>(); named && named->IsSaveManagerValue()) {
        SetCharacterName(named->CharacterNameText(), Color::White());
    }
}

void ZeltSayDialog::Close(float secondsSinceDone) {
    PlayAnimation("close");
    // With the default fade of 0.25, a call at 0.1 seconds only plays the animation, and one at
    // 0.25 also deactivates the window.
    if (secondsSinceDone >= fadeDuration) {
        SetActive(false);
    }
}

void ZeltSayDialog::PlayAnimation(std::string_view state) {
    UIAnimator->Play(state);
}

void ZeltSayDialog::SetTrigger(std::string_view name) {
    UIAnimator->SetTrigger(name);
}

void ZeltSayDialog::SetBool(std::string_view name, bool value) {
    UIAnimator->SetBool(name, value);
}

void ZeltSayDialog::SetDialogSide(std::string_view side) {
    // Both flags are written on each call, so the previous side is cleared.
    SetBool("CharLeft", side == "left");
    SetBool("CharRight", side == "right");
}

void ZeltSayDialog::SetNameBackgroundColor(std::optional<Color> color) {
    characterNameBackground->SetColor(color.value_or(originalColor));
}

} // namespace trovelle
