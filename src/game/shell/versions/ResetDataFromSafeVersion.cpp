#include "game/shell/versions/ResetDataFromSafeVersion.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "game/AppInfo.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/shell/versions/ZeltVersion.hpp"

namespace trovelle {
namespace {

const PersistentVariable<std::string> userGameVersion("User:GameVersion");

} // namespace

DESCRIBE(ResetDataFromSafeVersion, Component) {}

bool ResetDataFromSafeVersion::IsVersionLower(std::string_view saved, std::string_view safe) {
    return ZeltVersion(saved) < ZeltVersion(safe);
}

bool ResetDataFromSafeVersion::WouldWipe(const std::string& backup) {
    // A blank text is no backup, though a stored list may be blank.
    if (backup.find_first_not_of(" \t\r\n") == std::string::npos) {
        return false;
    }
    std::vector<UserVariableBase> entries;
    try {
        entries = ReadSaveList(backup);
    } catch (const engine::JsonError&) {
        return false;
    }
    const VariableBase* version = userGameVersion.Body();
    const auto saved = std::ranges::find_if(entries, [version](const UserVariableBase& entry) {
        return version && entry.idVariable == version->IdVariable() && entry.value;
    });
    // The default of the version's variable.
    const std::string savedVersion = saved == entries.end() ? "0.0.0" : *saved->value;
    return entries.empty() || IsVersionLower(savedVersion, SAFEGAMEVERSION);
}

void ResetDataFromSafeVersion::Awake() {
    // With no save there is nothing old to wipe, and an unreadable one has just been set aside to be kept.
    const bool hasSave = !SaveManager::SaveScritableFile().UserValuesCollection().empty();
    if (hasSave && IsVersionLower(userGameVersion.Value(), SAFEGAMEVERSION)) {
        Log::Info("CALL TO FORCE CLEAR SAVE DATA");
        engine::Preferences::DeleteAll();
        SaveManager::RestartCollection();
    }
    userGameVersion.SetValue(AppInfo::Version());
}

} // namespace trovelle
