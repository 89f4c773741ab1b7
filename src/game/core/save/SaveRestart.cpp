#include "game/core/save/SaveRestart.hpp"

#include "engine/scene/Runtime.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

bool RestoreAndRestart(const std::string& backup) {
    // The managers still hold the old progress, and some write it as they end.
    SaveController::SetSealed(true);
    if (!SaveManager::RestoreBackup(backup)) {
        SaveController::SetSealed(false);
        return false;
    }
    engine::Runtime::RequestRestart();
    return true;
}

} // namespace trovelle
