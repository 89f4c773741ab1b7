#pragma once

#include "game/devtools/replay/Macro.hpp"

namespace trovelle {

class ReadReplayInputs;

/// Plays one kind of line of a macro.
class IActionState {
public:
    /// Throws for a word that is no command.
    static const IActionState& For(const MacroLine& line);

    virtual ~IActionState() = default;
    /// Throws when the line cannot be played.
    virtual void Check(const MacroLine& line) const = 0;
    /// The player is held by a Ref, since the task may outlive it.
    virtual Task<> Handle(Ref<ReadReplayInputs> player, MacroLine line) const = 0;
};

} // namespace trovelle
