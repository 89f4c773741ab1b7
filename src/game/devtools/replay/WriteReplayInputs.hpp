#pragma once

#include <optional>

#include "game/Common.hpp"

namespace engine {
class TextField;
struct Touch;
} // namespace engine

namespace trovelle {

/// Writes down what the real fingers do, as a touch macro.
class WriteReplayInputs : public Component {
public:
    /// Raised with the whole text whenever it changes.
    static inline Global<Event<const std::string&>> OnWritingInputs;

    static Ref<WriteReplayInputs> Instance();

    /// The recording begins a second later.
    void StartRecording();
    void StopRecording();
    /// Also during that second.
    bool IsRecording() const { return isWriting || countdown.IsRunning(); }
    /// Neither time nor touches are recorded meanwhile.
    void SetPaused(bool value) { paused = value; }
    /// Such as "1:05".
    std::string GetActualTimer() const;

private:
    using Pair = std::array<Vec2, 2>;

    void Update() override;
    Task<> Begin();
    void FollowFinger(const engine::Touch& touch);
    void FollowTwoFingers(const engine::Touch& first, const engine::Touch& second);
    void WriteGesture(std::string_view command, std::initializer_list<Vec2> points);
    void WriteField(const std::string& text);
    void WatchField(Ref<engine::TextField> field);
    void WriteTxt(const std::string& line);

    bool isWriting = false;
    bool paused = false;
    engine::Routine countdown;
    // Seconds since the recording began, and since the last gesture.
    float timer = 0;
    float actualTime = 0;
    std::optional<Vec2> startTouchPosition;
    std::optional<Pair> pinchStart;
    Ref<engine::TextField> watchedField;
    std::string text;

    DESCRIBED(WriteReplayInputs);
};

/// Keeps the macro that was recorded last.
class SaveReplayInputs : public Component {
public:
    static Ref<SaveReplayInputs> Instance();

    /// None, with a message, when nothing was recorded.
    std::optional<std::string> GetCurrentMacro() const;

private:
    void Awake() override;

    std::string replayAsString;

    DESCRIBED(SaveReplayInputs);
};

} // namespace trovelle
