/*
 * Carries out the commands of a replay macro. IActionState::For picks the state object for a line
 * by its command; Check then tests the line's arguments, and Handle plays it on the player as a
 * task. The states hold no data of their own, so one shared object serves all lines with the same
 * command.
 */
#include "game/devtools/replay/ActionStates.hpp"

#include "engine/render/Screen.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "game/devtools/replay/VirtualKeyBoard.hpp"
#include "game/devtools/replay/VirtualTouch.hpp"

namespace trovelle {
namespace {

constexpr float dragSeconds = 1;

/// A command that is followed by this many numbers.
template <size_t count>
struct NumbersState : IActionState {
    // The numbers are read only so that a bad or absent one is reported; the results are dropped.
    // With a count of 0 nothing is read.
    void Check(const MacroLine& line) const override {
        for (size_t word = 1; word <= count; ++word) {
            line.Number(word);
        }
    }
};

// A stroke takes four numbers, the start point and then the end point. From word 5 it reads the
// start at 5 and the end at 7.
VirtualTouch::Stroke StrokeIn(const ReadReplayInputs& player, const MacroLine& line, size_t firstWord) {
    return {player.ConvertToAbsolute(line.Point(firstWord)),
            player.ConvertToAbsolute(line.Point(firstWord + 2))};
}

struct ResolutionState final : IActionState {
    // Width is word 1 and height is word 3; the word between them is not read.
    static Vec2i SizeIn(const MacroLine& line) { return {line.Integer(1), line.Integer(3)}; }

    void Check(const MacroLine& line) const override {
        constexpr int fewestPixels = 64;
        constexpr int mostPixels = 8192;
        // The smaller side is held against the lower bound and the larger against the upper one.
        // Both bounds are allowed, so 64 by 8192 passes.
        if (const Vec2i size = SizeIn(line);
            std::min(size.x, size.y) < fewestPixels || std::max(size.x, size.y) > mostPixels) {
            throw std::invalid_argument("no screen has that size");
        }
    }

    Task<> Handle(Ref<ReadReplayInputs> player, MacroLine line) const override {
        const Vec2i size = SizeIn(line);
        player->SetRecordedSize(size);
        // On a screen of another shape the controls are elsewhere, however the points are scaled.
        if (size.x * engine::Screen::Height() != size.y * engine::Screen::Width()) {
            // Cross products compare the shapes without rounding. A 1920 by 1080 recording on a
            // 1280 by 720 screen gives 1382400 on both sides, so that screen keeps its size.
            engine::Screen::SetSize(size);
            co_await engine::Frames(2);
        }
    }
};

struct WaitState final : NumbersState<1> {
    Task<> Handle(Ref<ReadReplayInputs>, MacroLine line) const override {
        co_await engine::Seconds(line.Number(1));
    }
};

struct TapState final : NumbersState<2> {
    Task<> Handle(Ref<ReadReplayInputs> player, MacroLine line) const override {
        const Vec2 point = player->ConvertToAbsolute(line.Point(1));
        // Press and release follow each other with no wait in between, both at the same point with
        // finger 0.
        player->Fingers().TapAt(0, point, true);
        player->Fingers().TapAt(0, point, false);
        co_return;
    }
};

struct SwipeState final : NumbersState<4> {
    Task<> Handle(Ref<ReadReplayInputs> player, MacroLine line) const override {
        // Handle is no coroutine here: the points are converted at once, and the caller gets the
        // drag's own task to wait for.
        return player->Fingers().HoldClickOverSeconds(0, StrokeIn(*player, line, 1), dragSeconds);
    }
};

struct PinchState final : NumbersState<8> {
    Task<> Handle(Ref<ReadReplayInputs> player, MacroLine line) const override {
        // Words 1 to 4 are the first finger's stroke and words 5 to 8 the second's.
        return player->Fingers().PinchOverSeconds(StrokeIn(*player, line, 1), StrokeIn(*player, line, 5),
                                                  dragSeconds);
    }
};

struct FieldState final : NumbersState<0> {
    Task<> Handle(Ref<ReadReplayInputs>, MacroLine line) const override {
        // The text goes to whichever field has the focus, so an earlier command must have focused
        // one. Without a focused field the line does nothing.
        if (const auto field = VirtualKeyBoard::FocusedField()) {
            field->SetText(line.FieldText());
        }
        co_return;
    }
};

/// "While" and "End" only steer the MacroCursor.
struct MarkerState final : IActionState {
    // Reads the repeat count only to have a bad one reported.
    void Check(const MacroLine& line) const override { line.Repeats(); }
    Task<> Handle(Ref<ReadReplayInputs>, MacroLine) const override { co_return; }
};

// One constant object per state type, alive until the program ends, so the references that For
// returns stay valid.
template <class State>
const State state{};

} // namespace

const IActionState& IActionState::For(const MacroLine& line) {
    static const std::map<std::string, const IActionState*> statesWithId = {
        {"Resolution", &state<ResolutionState>}, {"Wait", &state<WaitState>},   {"Tap", &state<TapState>},
        {"Swipe", &state<SwipeState>},           {"Pinch", &state<PinchState>}, {"Field", &state<FieldState>},
        {"While", &state<MarkerState>},          {"End", &state<MarkerState>}};
    // The match is exact and case-sensitive: "tap" is not "Tap" and throws.
    const auto found = statesWithId.find(line.Command());
    if (found == statesWithId.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a command", line.Command()));
    }
    return *found->second;
}

} // namespace trovelle
