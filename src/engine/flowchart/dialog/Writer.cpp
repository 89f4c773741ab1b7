/*
 * Runs one line at a time as a routine: an optional pause, the voice-over, the typing, the wait
 * for a tap, then the line's callback. The state links the routine to the taps: the routine sets
 * it as it goes, and a tap reads it to skip the typing or to end the wait.
 */
#include "engine/flowchart/dialog/Writer.hpp"

#include "engine/Describe.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/Typewriter.hpp"

namespace engine {

DESCRIBE(Writer, Component) {
    type.Field("textPlayer", &Writer::textPlayer).Required();
    type.Field("voice", &Writer::voice);
    type.Field("nextArrow", &Writer::nextArrow).Required();
    type.Field("touchArea", &Writer::touchArea).Required();
}

void Writer::Write(SpokenLine line) {
    // The old routine must end first, or two of them would set the state and the text by turns.
    Stop();
    writing = StartRoutine(Writing(std::move(line)));
}

void Writer::Stop() {
    writing.Stop();
    SetState(State::Idle);
}

void Writer::OnNextLineEvent() {
    if (state == State::Typing) {
        onInput.Raise();
        textPlayer->Skip();
    } else if (state == State::WaitingForInput) {
        onInput.Raise();
        // Leaving WaitingForInput is what ends the wait in Writing; Pausing rather than Idle keeps
        // IsWriting true until the routine has finished.
        SetState(State::Pausing);
    }
}

Task<> Writer::Writing(SpokenLine line) {
    const auto story = textPlayer->GetComponent<Text>();
    SetState(State::Pausing);
    if (line.secondsBeforeTyping > 0) {
        story->SetText("");
        co_await Seconds(line.secondsBeforeTyping);
    }
    if (voice && line.voiceOverClip) {
        voice->clip = line.voiceOverClip;
        voice->Play();
    }

    SetState(State::Typing);
    if (line.clearPrevious) {
        textPlayer->ShowText(line.text);
    } else {
        story->SetText(story->GetText() + " " + line.text);
    }
    co_await NextFrame();
    co_await While([this] { return textPlayer->IsShowing(); });
    if (voice && line.waitForVO) {
        co_await While([this] { return voice->IsPlaying(); });
    }

    if (line.waitForInput) {
        SetState(State::WaitingForInput);
        co_await While([this] { return IsWaitingForInput(); });
    }
    if (voice && line.stopVoiceover) {
        voice->Stop();
    }
    // Idle is set before the callback, so that the callback finds IsWriting false, and a state
    // that it sets itself is not overwritten here.
    SetState(State::Idle);
    line.onComplete();
}

void Writer::SetState(State value) {
    state = value;
    if (nextArrow && touchArea) {
        nextArrow->SetActive(IsWaitingForInput());
        touchArea->SetActive(IsWriting());
    }
}

} // namespace engine
