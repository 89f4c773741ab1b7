#include "game/devtools/replay/ReadReplayInputs.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Http.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/replay/ActionStates.hpp"
#include "game/devtools/replay/VirtualTouch.hpp"
#include "game/devtools/replay/WriteReplayInputs.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

using engine::Dialogs::ToastLength;

/// A long loop of commands that take no time must not hold up the game: a tap costs a frame a quarter of a
/// millisecond as the game answers it, and a hundred a frame had taken a quarter of each frame for as long as
/// a loop of two thousand million taps went on.
constexpr int mostCommandsInARow = 8;
// A recording writes some 40 bytes a gesture, so this is hours of touches. A macro is read whole before it
// plays, off the frame, since each line costs a microsecond or two: a stranger's 255,000 empty lines had held
// the frame for a quarter of a second. The bound keeps what is read, and what the cursor holds, small.
constexpr size_t mostMacroBytes = 256 * 1024;

/// What reading a macro gives: the lines to play, or what is wrong with it.
struct ReadMacro {
    std::optional<MacroCursor> cursor;
    std::string complaint;
};

/// Reads on another thread, so it touches nothing but the text: the complaint is made on the frame.
ReadMacro Read(const std::string& macro) {
    std::vector<MacroLine> lines;
    // The line of the While that waits for its End, counted from 1.
    size_t openLoop = 0;
    try {
        for (const std::string& text : engine::Split(macro, '\n')) {
            const MacroLine& line = lines.emplace_back(text);
            if (!engine::IsBlank(text)) {
                IActionState::For(line).Check(line);
            }
            if (line.Command() == "While") {
                openLoop = lines.size();
            } else if (line.Command() == "End") {
                openLoop = 0;
            }
        }
    } catch (const std::invalid_argument& error) {
        return {std::nullopt,
                fmt::format("Line {} of the macro cannot be played: {}", lines.size(), error.what())};
    }
    if (openLoop != 0) {
        return {std::nullopt,
                fmt::format("Line {} of the macro cannot be played: its While has no End", openLoop)};
    }
    return {MacroCursor(std::move(lines)), ""};
}

} // namespace

DESCRIBE(ReadReplayInputs, Component) {}

Ref<ReadReplayInputs> ReadReplayInputs::Instance() {
    return OneInScene<ReadReplayInputs>();
}

void ReadReplayInputs::Awake() {
    virtualTouch = GetNode().GetOrAddComponent<VirtualTouch>();
}

void ReadReplayInputs::StartReadingFile(const std::string& macro) {
    if (macro.size() > mostMacroBytes) {
        CheatsManager::Complain(
            fmt::format("The macro is {} bytes, more than a macro holds ({})", macro.size(), mostMacroBytes));
        return;
    }
    // A macro still being read gives way to this one.
    reading.Stop();
    reading = Spawn(ReadAndPlay(macro));
}

void ReadReplayInputs::StopReadingFile() {
    reading.Stop();
    EndReplay();
}

void ReadReplayInputs::EndReplay() {
    if (!std::exchange(isReadAllowed, false)) {
        return;
    }
    ++currentReplay;
    replay.Stop();
    virtualTouch->LetGo();
    engine::Dialogs::Toast("Replay has ended / stopped", ToastLength::Long);
    OnReading->Raise(false);
}

Task<> ReadReplayInputs::ReadAndPlay(std::string macro) {
    const auto text = std::make_shared<const std::string>(std::move(macro));
    const auto read = std::make_shared<ReadMacro>();
    co_await engine::Http::OffFrame([text, read] { *read = Read(*text); });
    if (!read->cursor) {
        CheatsManager::Complain(read->complaint);
        co_return;
    }
    // Only a sound macro takes over from the one that plays.
    EndReplay();
    engine::Dialogs::Toast("Replay is playing", ToastLength::Long);
    isReadAllowed = true;
    recordedSize.reset();
    OnReading->Raise(true);
    replay = Spawn(Play(std::move(*read->cursor), currentReplay));
}

void ReadReplayInputs::ReadCurrentMacro() {
    if (const auto macro = SaveReplayInputs::Instance()->GetCurrentMacro()) {
        StartReadingFile(*macro);
    }
}

VirtualTouch& ReadReplayInputs::Fingers() const {
    return *virtualTouch;
}

Vec2 ReadReplayInputs::ConvertToAbsolute(Vec2 point) const {
    return recordedSize ? point * Vec2(engine::Screen::Size()) / Vec2(*recordedSize) : point;
}

Task<> ReadReplayInputs::Play(MacroCursor cursor, int replayNumber) {
    // The tap that asked for the replay, perhaps a replayed one, is over by then.
    co_await engine::NextFrame();
    for (int64_t count = 1; replayNumber == currentReplay; ++count) {
        const auto line = cursor.Next();
        if (!line) {
            EndReplay();
            co_return;
        }
        co_await IActionState::For(*line).Handle(Ref(this), *line);
        if (count % mostCommandsInARow == 0) {
            co_await engine::NextFrame();
        }
    }
}

} // namespace trovelle
