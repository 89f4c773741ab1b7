/*
 * Runs the window in which lines are said and decides when it may go. Say makes this window the
 * active one and passes the line to the Writer. LateUpdate then measures how long nothing has been
 * written, and calls Close once that exceeds the cool-down. fadeWhenDone, set by each line and by
 * the menu, can hold the window open.
 */
#include "engine/flowchart/dialog/SayDialog.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/flowchart/dialog/Character.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"

namespace engine {
namespace {

// Bridges the gap between two lines, so that the window does not start to close when another
// follows at once.
constexpr float coolDownSeconds = 0.1f;

Global<Ref<SayDialog>> activeSayDialog;

} // namespace

DESCRIBE(SayDialog, Component) {
    type.Field("nameText", &SayDialog::nameText).Required();
    type.Field("namePlate", &SayDialog::namePlate).Required();
    type.Field("characterImage", &SayDialog::characterImage).Required();
}

Ref<SayDialog> SayDialog::ActiveSayDialog() {
    return *activeSayDialog;
}

void SayDialog::Say(SpokenLine line) {
    const auto previous = std::exchange(*activeSayDialog, this);
    // A previous window that is still writing is not hidden here.
    if (previous && previous != this && !previous->GetWriter()->IsWriting()) {
        previous->SetActive(false);
    }
    SetActive(true);
    fadeWhenDone = line.fadeWhenDone;
    secondsIdle = 0;
    GetWriter()->Write(std::move(line));
}

// Without a speaker the name is empty, which also hides the name plate.
void SayDialog::SetCharacter(Ref<Character> character) {
    speakingCharacter = character;
    SetCharacterName(character ? character->NameText() : "",
                     character ? character->NameColor() : Color::White());
}

void SayDialog::SetCharacterImage(Ref<Picture> picture) {
    characterImage->SetPicture(picture);
    characterImage->SetActive(bool(picture));
}

void SayDialog::SetCharacterName(std::string_view name, Color color) {
    SetNameText(name);
    ShowNameColor(color);
}

void SayDialog::ShowNameColor(Color color) {
    nameText->SetColor(color);
}

std::string SayDialog::NameText() const {
    return nameText->GetText();
}

void SayDialog::SetNameText(std::string_view name) {
    nameText->SetText(name);
    namePlate->SetActive(!name.empty());
}

void SayDialog::ResetWriter() {
    GetWriter()->Stop();
    // The dropped line may have asked the window to stay, so that wish is dropped with it.
    fadeWhenDone = true;
}

void SayDialog::LateUpdate() {
    // Writing, or a wish to stay, sets the count back to zero, so the full cool-down has to pass
    // again afterwards.
    secondsIdle = fadeWhenDone && !GetWriter()->IsWriting() ? secondsIdle + Time::Delta() : 0;
    if (secondsIdle > coolDownSeconds) {
        // Close gets only the time beyond the cool-down: at 0.12 seconds idle it receives 0.02. It
        // is called again each frame with a larger value while the window stays idle.
        Close(secondsIdle - coolDownSeconds);
    }
}

} // namespace engine
