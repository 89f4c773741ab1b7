#pragma once

#include "engine/flowchart/dialog/SayDialog.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A line, and the window that says it.
struct SayDialogEventArgs {
    Ref<engine::SayDialog> SayDialog;
    engine::SpokenLine Line;
};

/// Tells of every line that is said.
struct SayDialogSignals {
    static inline Global<Event<const SayDialogEventArgs&>> Started;
    static inline Global<Event<const SayDialogEventArgs&>> Ended;
};

} // namespace trovelle
