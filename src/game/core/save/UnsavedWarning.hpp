#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Tells the player, once, when the game's progress stops reaching the disk, so that nobody plays on
/// believing it kept. Once a write succeeds again, a later refusal is news again.
class UnsavedWarning : public Component {
private:
    void Start() override;
    Task<> Watch();
    void Tell();

    /// The screen in Popups/ that says so.
    std::string popup = "UnsavedPopup";

    DESCRIBED(UnsavedWarning);
};

} // namespace trovelle
