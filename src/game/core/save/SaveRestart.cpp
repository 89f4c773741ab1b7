#include "game/core/save/SaveRestart.hpp"

#include "engine/scene/Runtime.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/versions/ResetDataFromSafeVersion.hpp"

namespace trovelle {

RestoreResult RestoreAndRestart(const std::string& backup) {
    // The copy is read once, so that what is judged is exactly what would be restored.
    const auto entries = SaveManager::ReadBackup(backup);
    if (!entries) {
        return RestoreResult::Unreadable;
    }
    if (ResetDataFromSafeVersion::WouldWipe(*entries)) {
        Log::Error("The next start would wipe the backup as too old; the save stays as it is");
        return RestoreResult::WouldBeWiped;
    }
    // The managers still hold the old progress, and some write it as they end.
    SaveController::SetSealed(true);
    SaveManager::RestoreReadBackup(backup);
    engine::Runtime::RequestRestart();
    return RestoreResult::Restarting;
}

} // namespace trovelle
