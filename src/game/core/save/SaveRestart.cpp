#include "game/core/save/SaveRestart.hpp"

#include "engine/device/Http.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/versions/ResetDataFromSafeVersion.hpp"

namespace trovelle {
namespace {

/// Touches only the declarations, which stay as they are while the game runs, so it may run on another
/// thread.
RestoreResult Judge(const std::string& backup) {
    // The copy is read once, so that what is judged is exactly what would be restored.
    const auto entries = SaveManager::ReadBackup(backup);
    if (!entries) {
        return RestoreResult::Unreadable;
    }
    if (ResetDataFromSafeVersion::WouldWipe(*entries)) {
        Log::Error("The next start would wipe the backup as too old; the save stays as it is");
        return RestoreResult::WouldBeWiped;
    }
    return RestoreResult::Restarting;
}

} // namespace

RestoreResult RestoreAndRestart(const std::string& backup) {
    const RestoreResult result = Judge(backup);
    if (result != RestoreResult::Restarting) {
        return result;
    }
    // The managers still hold the old progress, and some write it as they end.
    SaveController::SetSealed(true);
    SaveManager::RestoreReadBackup(backup);
    engine::Runtime::RequestRestart();
    return RestoreResult::Restarting;
}

Task<RestoreResult> RestoreOffFrameAndRestart(std::shared_ptr<std::string> backup) {
    SaveManager::Initialize();
    auto result = std::make_shared<RestoreResult>();
    co_await engine::Http::OffFrame([backup, result] { *result = Judge(*backup); });
    if (*result != RestoreResult::Restarting) {
        co_return *result;
    }
    SaveController::SetSealed(true);
    // The start that follows reads it; reading it into the managers that are about to end, as well, would
    // hold this frame for as long again.
    SaveManager::StoreBackupForRestart(std::move(*backup));
    engine::Runtime::RequestRestart();
    co_return RestoreResult::Restarting;
}

} // namespace trovelle
