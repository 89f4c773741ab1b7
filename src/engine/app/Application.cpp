/*
 * Passes window events on to the input, runtime, audio and preferences, and runs the game frame by
 * frame. Start comes first, then Handle and Step in turn, and Quit last. A restart is a Quit and a
 * Start within one Step.
 */
#include "engine/app/Application.hpp"

#include "engine/audio/AudioOutput.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {

void Application::Start(std::string scenePath) {
    // Kept for a restart, which opens the same scene again.
    firstScene = std::move(scenePath);
    focused = true;
    paused = false;
    if (firstScene.empty()) {
        Scenes::Open(0);
    } else {
        Scenes::Open(firstScene);
    }
}

void Application::Handle(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
        case Kind::Quit:
            return Runtime::RequestQuit();
        case Kind::FocusGained:
        case Kind::FocusLost:
            return SetFocused(event.kind == Kind::FocusGained);
        case Kind::Hidden:
        case Kind::Shown:
            return SetPaused(event.kind == Kind::Hidden);
        case Kind::TouchDown:
            return Input::FeedTouchDown(event.finger, event.position);
        case Kind::TouchMove:
            return Input::FeedTouchMove(event.finger, event.position);
        case Kind::TouchUp:
            return Input::FeedTouchUp(event.finger, event.position);
        case Kind::Wheel:
            return Input::FeedWheel(event.wheel, event.position);
        case Kind::KeyDown:
            return Input::FeedKeyDown(event.text);
        case Kind::KeyUp:
            return Input::FeedKeyUp(event.text);
        case Kind::Text:
            return Input::FeedText(event.text);
    }
}

void Application::Step(double seconds) {
    // The preferences come after the frame, and get the same time step.
    Runtime::Step(seconds);
    Preferences::Update(static_cast<float>(seconds));
    // Waits until the frame is done, so that no game code is under way during the shutdown. A
    // request to quit wins over one to restart.
    if (Runtime::RestartRequested() && !Runtime::QuitRequested()) {
        Quit();
        Start(firstScene);
    }
}

void Application::Quit() {
    // Before the flush, so that preferences written during the shutdown are flushed too.
    Runtime::Shutdown();
    Preferences::Flush();
}

void Application::SetFocused(bool value) {
    // Repeated events of the same kind stop here, so the runtime hears only of changes.
    if (std::exchange(focused, value) == value) {
        return;
    }
    if (!focused) {
        Input::FeedCancel();
    }
    Runtime::SetFocus(focused);
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) {
        Runtime::SetPaused(value);
        AudioOutput::SetPaused(value);
        // A game in the background may be killed without another word.
        Preferences::Flush();
    }
}

} // namespace engine
