#include "game/core/save/SaveRestart.hpp"

#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/core/save/RecordReaders.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/shell/versions/ResetDataFromSafeVersion.hpp"

namespace trovelle {
namespace {

/// Touches only the declarations, which stay as they are while the game runs, so it may run on another
/// thread. What is read is the backup as restoring it would store and read it.
RestoreResult Judge(const std::string& backup, SaveManager::ReadAhead& read, size_t mostBytes = SIZE_MAX) {
    // The copy is read once, so that what is judged is exactly what would be restored.
    std::optional<SaveManager::ReadAhead> ahead = SaveManager::ReadBackup(backup, mostBytes);
    if (!ahead) {
        return RestoreResult::Unreadable;
    }
    if (ResetDataFromSafeVersion::WouldWipe(ahead->entries)) {
        Log::Error("The next start would wipe the backup as too old; the save stays as it is");
        return RestoreResult::WouldBeWiped;
    }
    read = std::move(*ahead);
    return RestoreResult::Restarting;
}

} // namespace

RestoreResult RestoreAndRestart(const std::string& backup) {
    SaveManager::ReadAhead read;
    const RestoreResult result = Judge(backup, read);
    if (result != RestoreResult::Restarting) {
        return result;
    }
    // The managers still hold the old progress, and some write it as they end.
    SaveController::SetSealed(true);
    SaveManager::RestoreReadBackup(read.text);
    engine::Runtime::RequestRestart();
    return RestoreResult::Restarting;
}

Task<RestoreResult> JudgeOffFrame(std::shared_ptr<std::string> backup,
                                  std::shared_ptr<SaveManager::ReadAhead> read, size_t mostBytes) {
    SaveManager::Initialize();
    // Judging reads each record of the backup with its own reader, on the other thread.
    RecordReaders::PrepareForOtherThreads();
    auto result = std::make_shared<RestoreResult>();
    co_await engine::Http::OffFrame([backup, read, result, mostBytes] {
        *result = Judge(*backup, *read, mostBytes);
        // What is stored is what was judged; the start that follows checks against it that the entries are
        // still those of the stored text. A refused backup stays as it came.
        if (*result == RestoreResult::Restarting) {
            *backup = read->text;
        }
    });
    co_return *result;
}

Task<> RestoreJudgedAndRestart(std::shared_ptr<std::string> backup,
                               std::shared_ptr<SaveManager::ReadAhead> read) {
    SaveController::SetSealed(true);
    // The start that follows takes the entries that the judging read; reading them into the managers that
    // are about to end, as well, would hold this frame for as long again, and so would writing megabytes.
    SaveManager::StoreBackupForRestart(std::move(*backup), std::move(*read));
    co_await engine::Preferences::FlushOffFrame();
    engine::Runtime::RequestRestart();
}

Task<RestoreResult> RestoreOffFrameAndRestart(std::shared_ptr<std::string> backup, size_t mostBytes) {
    auto read = std::make_shared<SaveManager::ReadAhead>();
    const RestoreResult result = co_await JudgeOffFrame(backup, read, mostBytes);
    if (result == RestoreResult::Restarting) {
        co_await RestoreJudgedAndRestart(backup, read);
    }
    co_return result;
}

} // namespace trovelle
