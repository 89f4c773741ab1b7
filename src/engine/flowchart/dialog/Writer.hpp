#pragma once

#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class AudioClip;
class AudioSource;
class Typewriter;

/// A line to say, and how to say it.
struct SpokenLine {
    std::string text;
    bool clearPrevious = true;
    bool waitForInput = true;
    bool fadeWhenDone = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Ref<AudioClip> voiceOverClip;
    float secondsBeforeTyping = 0;
    Callback<> onComplete;
};

/// Types a line out and waits for the player: a first tap finishes the typing, and a second goes on.
class Writer : public Component, public IPointerClickHandler {
public:
    /// A line that is still up is dropped, without its callback.
    void Write(SpokenLine line);
    void Stop();
    /// From Write until the line is complete, so also while it waits for a tap.
    bool IsWriting() const { return state != State::Idle; }
    bool IsWaitingForInput() const { return state == State::WaitingForInput; }
    void OnNextLineEvent();
    void OnPointerClick(PointerEvent& /*event*/) override { OnNextLineEvent(); }

    Ref<Typewriter> TextPlayer() const { return textPlayer; }
    /// Plays the voice-overs; may be empty.
    Ref<AudioSource> Voice() const { return voice; }

    /// Raised by each tap that does something.
    Event<> onInput;

private:
    enum class State { Idle, Pausing, Typing, WaitingForInput };

    void OnDisable() override { Stop(); }
    Task<> Writing(SpokenLine line);
    void SetState(State value);

    Ref<Typewriter> textPlayer;
    Ref<AudioSource> voice;
    /// Shown while a tap would go on.
    Ref<Node> nextArrow;
    /// Catches the taps for as long as a line is up.
    Ref<Node> touchArea;

    State state = State::Idle;
    Routine writing;

    DESCRIBED(Writer);
};

} // namespace engine
