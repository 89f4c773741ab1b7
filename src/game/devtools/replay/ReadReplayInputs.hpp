#pragma once

#include "game/devtools/replay/Macro.hpp"

namespace trovelle {

class VirtualTouch;

/// Plays touch macros, whose format docs/testers-tools.md describes.
class ReadReplayInputs : public Component {
public:
    /// True when a replay starts, and false when it ends.
    static inline Global<Event<bool>> OnReading;

    static Ref<ReadReplayInputs> Instance();

    bool IsReading() const { return isReadAllowed; }
    /// Reads the macro off the frame, then takes over from a running replay; a later call, or a stop, takes
    /// over from one still being read. A text with an unsound line gets a message, and none of it plays.
    void StartReadingFile(const std::string& macro);
    /// Ends the replay, and drops a macro still being read.
    void StopReadingFile();
    /// Plays what was recorded last.
    void ReadCurrentMacro();

    // For the commands.
    VirtualTouch& Fingers() const;
    void SetRecordedSize(Vec2i size) { recordedSize = size; }
    /// A recorded point on this screen. Before any resolution is known, it stays as it is.
    Vec2 ConvertToAbsolute(Vec2 point) const;

private:
    void Awake() override;
    Task<> ReadAndPlay(std::string macro);
    void EndReplay();
    Task<> Play(MacroCursor cursor, int replayNumber);

    Ref<VirtualTouch> virtualTouch;
    bool isReadAllowed = false;
    /// Counts stops, since a replayed tap may itself stop the replay or start another.
    int currentReplay = 0;
    engine::Routine replay;
    /// Reads a macro before it plays.
    engine::Routine reading;
    std::optional<Vec2i> recordedSize;

    DESCRIBED(ReadReplayInputs);
};

} // namespace trovelle
