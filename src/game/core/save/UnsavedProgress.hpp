#pragma once

#include "engine/base/Global.hpp"

namespace trovelle {

/// Whether what the player did has reached the disk. A full disk, or a data folder that cannot be written,
/// refuses it: the game then keeps it in memory, tries again until it is written, and says so once.
class UnsavedProgress {
public:
    /// Writes whatever waits, at once, so that what the player is then told is true; false when refused.
    static bool WriteNow();
    /// True while the disk refuses what waits, which a quit would lose.
    static bool Refused();

    /// Whoever told the player of this refusal notes it, so that nobody tells again until the disk has
    /// taken what waited.
    static inline engine::Global<bool> told;
};

} // namespace trovelle
