/*
 * Progress moves in two steps, from the variables into the preferences' list and from there to the
 * disk.
 */
#include "game/core/save/UnsavedProgress.hpp"

#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

bool UnsavedProgress::WriteNow() {
    if (SaveController::Dirty()) {
        SaveManager::Serialize();
    }
    // Flushed even when no variable is dirty, because an earlier write may still wait in the
    // preferences.
    return engine::Preferences::Flush();
}

bool UnsavedProgress::Refused() {
    return engine::Preferences::Failing();
}

} // namespace trovelle
