/*
 * Polls the disk's state at the start and on every update, and picks one of two text keys by it.
 */
#include "game/core/save/UnsavedExitMessage.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/UnsavedProgress.hpp"
#include "game/shell/localization/Localized.hpp"

namespace trovelle {

DESCRIBE(UnsavedExitMessage, Component) {
    type.Field("message", &UnsavedExitMessage::message).Required();
    type.Field("saved", &UnsavedExitMessage::saved).Required();
    type.Field("unsaved", &UnsavedExitMessage::unsaved).Required();
}

void UnsavedExitMessage::Show() {
    const bool refused = UnsavedProgress::Refused();
    // Read on the question, it tells the player as the warning would.
    *UnsavedProgress::told = *UnsavedProgress::told || refused;
    const std::string& key = refused ? unsaved.key : saved.key;
    // Since this runs each frame, the key is set only when the choice differs from what the
    // message already has.
    if (message->Key() != key) {
        message->SetKey(key);
    }
}

} // namespace trovelle
