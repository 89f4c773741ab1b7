#include "game/devtools/replay/ReadReplayInputs.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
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
// A recording writes some 40 bytes a gesture, so this is hours of touches; a macro is read whole on its
// frame, where 4 MB of lines from a stranger held it for half a second.
constexpr size_t mostMacroBytes = 256 * 1024;

/// None, with a message, unless all of it can be played.
std::optional<MacroCursor> Read(const std::string& macro) {
    if (macro.size() > mostMacroBytes) {
        CheatsManager::Complain(
            fmt::format("The macro is {} bytes, more than a macro holds ({})", macro.size(), mostMacroBytes));
        return std::nullopt;
    }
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
        CheatsManager::Complain(
            fmt::format("Line {} of the macro cannot be played: {}", lines.size(), error.what()));
        return std::nullopt;
    }
    if (openLoop != 0) {
        CheatsManager::Complain(
            fmt::format("Line {} of the macro cannot be played: its While has no End", openLoop));
        return std::nullopt;
    }
    return MacroCursor(std::move(lines));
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
    auto cursor = Read(macro);
    if (!cursor) {
        return;
    }
    StopReadingFile();
    engine::Dialogs::Toast("Replay is playing", ToastLength::Long);
    isReadAllowed = true;
    recordedSize.reset();
    OnReading->Raise(true);
    replay = Spawn(Play(std::move(*cursor), currentReplay));
}

void ReadReplayInputs::StopReadingFile() {
    if (!std::exchange(isReadAllowed, false)) {
        return;
    }
    ++currentReplay;
    replay.Stop();
    virtualTouch->LetGo();
    engine::Dialogs::Toast("Replay has ended / stopped", ToastLength::Long);
    OnReading->Raise(false);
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
            StopReadingFile();
            co_return;
        }
        co_await IActionState::For(*line).Handle(Ref(this), *line);
        if (count % mostCommandsInARow == 0) {
            co_await engine::NextFrame();
        }
    }
}

} // namespace trovelle
