#pragma once

namespace trovelle {

/// Whether what the player did has reached the disk. A full disk, or a data folder that cannot be written,
/// refuses it: the game then keeps it in memory, tries again until it is written, and says so.
class UnsavedProgress {
public:
    /// Writes whatever waits, at once, so that what the player is then told is true; false when refused.
    static bool WriteNow();
    /// True while the disk refuses what waits, which a quit would lose.
    static bool Refused();
};

} // namespace trovelle
