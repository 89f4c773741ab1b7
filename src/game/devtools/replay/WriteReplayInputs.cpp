/*
 * Turns real touches into a text macro, one command to a line, and keeps a copy of the latest
 * text. Update hands the touches to a one-finger or a two-finger follower, which remembers where
 * the gesture began and writes it when a finger lifts. WriteTxt adds each line and raises the
 * whole text, which SaveReplayInputs copies. That component has to be awake by then, or it misses
 * what was raised before.
 */
#include "game/devtools/replay/WriteReplayInputs.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/overlays/PointerInput.hpp"
#include "game/devtools/replay/VirtualKeyBoard.hpp"
#include "game/devtools/replay/VirtualTouch.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Dialogs::ToastLength;

// Exactly 50 still counts as a tap, since a swipe needs more than this.
constexpr float swipePixels = 50;
constexpr float pinchPixels = 20;

} // namespace

DESCRIBE(WriteReplayInputs, Component) {}

Ref<WriteReplayInputs> WriteReplayInputs::Instance() {
    return OneInScene<WriteReplayInputs>();
}

void WriteReplayInputs::StartRecording() {
    engine::Dialogs::Toast("Recording starts in 1 second...", ToastLength::Long);
    // Asking again during the countdown restarts it, so two of them never run side by side.
    countdown.Stop();
    countdown = Spawn(Begin());
}

Task<> WriteReplayInputs::Begin() {
    co_await engine::Seconds(1);
    text.clear();
    // Raising the empty text clears the listeners' copies too, so SaveReplayInputs has no macro
    // until the first gesture.
    OnWritingInputs->Raise(text);
    isWriting = true;
    actualTime = 0;
    timer = 0;
    startTouchPosition.reset();
    pinchStart.reset();
}

void WriteReplayInputs::StopRecording() {
    engine::Dialogs::Toast("Recording has being stopped", ToastLength::Long);
    // Also calls off a recording that is still counting down. The text is left alone, so the macro
    // can be fetched afterwards.
    countdown.Stop();
    WatchField(nullptr);
    isWriting = false;
    timer = 0;
}

std::string WriteReplayInputs::GetActualTimer() const {
    // The fraction is cut off: 125.8 becomes 125 and reads "2:05". Minutes run on past 59.
    const int seconds = static_cast<int>(timer);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void WriteReplayInputs::Update() {
    if (!isWriting || paused) {
        return;
    }
    timer += engine::Time::Delta();
    actualTime += engine::Time::Delta();

    std::vector<Touch> touches = engine::Input::Touches();
    // Without this, a pinch that is being replayed would be recorded again.
    std::erase_if(touches, VirtualTouch::IsMakeBelieve);
    if (touches.size() == 1) {
        FollowFinger(touches[0]);
    } else {
        // A second finger drops the first one's start, so the finger left over after a pinch
        // writes no tap.
        startTouchPosition.reset();
    }
    if (touches.size() == 2) {
        FollowTwoFingers(touches[0], touches[1]);
    }
}

void WriteReplayInputs::FollowFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        startTouchPosition = touch.position;
    }
    // A finger that was already down when the recording began has no start, and lifting it writes
    // nothing.
    if (touch.phase != TouchPhase::Ended || !startTouchPosition) {
        return;
    }
    const Vec2 start = *std::exchange(startTouchPosition, std::nullopt);
    if (std::abs(glm::length(touch.position) - glm::length(start)) > swipePixels) {
        WriteGesture("Swipe", {start, touch.position});
    } else {
        // The tap may have focused a text field, whose text is then written when its editing ends.
        WatchField(VirtualKeyBoard::FocusedField());
        WriteGesture("Tap", {touch.position});
    }
}

void WriteReplayInputs::FollowTwoFingers(const Touch& first, const Touch& second) {
    const Pair now{first.position, second.position};
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        // A finger that lands later sets the start of both, with the other one wherever it is by
        // then.
        pinchStart = now;
    }
    if (!pinchStart || (first.phase != TouchPhase::Ended && second.phase != TouchPhase::Ended)) {
        return;
    }
    const Pair start = *std::exchange(pinchStart, std::nullopt);
    const auto hasMoved = [&](int finger) {
        return std::abs(glm::length(now[finger]) - glm::length(start[finger])) > pinchPixels;
    };
    // When either finger stays within the limit nothing is written, and actualTime runs on into
    // the next Wait.
    if (hasMoved(0) && hasMoved(1)) {
        WriteGesture("Pinch", {start[0], now[0], start[1], now[1]});
    }
}

void WriteReplayInputs::WriteGesture(std::string_view command, std::initializer_list<Vec2> points) {
    if (text.empty()) {
        WriteTxt("Resolution " + PointerInput::ResolutionText());
    }
    // Gestures are written as they end, so the wait also covers the time that this gesture took. A
    // first tap gives three lines: Resolution, Wait and Tap.
    WriteTxt(engine::Format("Wait {0}", std::exchange(actualTime, 0)));
    std::string line(command);
    for (const Vec2 point : points) {
        line += engine::Format(" {0} {1}", point.x, point.y);
    }
    WriteTxt(line);
}

void WriteReplayInputs::WatchField(Ref<engine::TextField> field) {
    if (watchedField) {
        watchedField->onEndEdit.RemoveAll(this);
    }
    watchedField = field;
    if (watchedField) {
        watchedField->onEndEdit.Add(this, &WriteReplayInputs::WriteField);
    }
}

void WriteReplayInputs::WriteField(const std::string& typed) {
    // Macros are uploaded, and any tester can read them.
    if (watchedField->Kind() != engine::FieldKind::Password) {
        // A line break in the typed text would split the command over two lines, so it becomes a
        // backslash and an n.
        WriteTxt("Field " + engine::Replace(typed, "\n", "\\n"));
    }
    WatchField(nullptr);
}

void WriteReplayInputs::WriteTxt(const std::string& line) {
    text += line + "\n";
    OnWritingInputs->Raise(text);
}

DESCRIBE(SaveReplayInputs, Component) {}

Ref<SaveReplayInputs> SaveReplayInputs::Instance() {
    return OneInScene<SaveReplayInputs>();
}

void SaveReplayInputs::Awake() {
    WriteReplayInputs::OnWritingInputs->Add(this,
                                            [this](const std::string& macro) { replayAsString = macro; });
}

std::optional<std::string> SaveReplayInputs::GetCurrentMacro() const {
    if (replayAsString.empty()) {
        CheatsManager::Complain("Macro is Empty");
        return std::nullopt;
    }
    return replayAsString;
}

} // namespace trovelle
