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
    try {
        return WouldWipe(ReadSaveList(backup));
    } catch (const engine::JsonError&) {
        return false;
    }
}

bool ResetDataFromSafeVersion::WouldWipe(const std::vector<UserVariableBase>& entries) {
    const VariableBase* version = userGameVersion.Body();
    if (entries.empty() || !version) {
        return true;
    }
    // The entry that restoring keeps: a later one of the same variable replaces an earlier one, and one
    // without a value leaves the declared default.
    const UserVariableBase* kept = LastEntryOf(entries, version->IdVariable());
    const std::string savedVersion = kept && kept->value ? *kept->value : version->DefaultValue();
    return IsVersionLower(savedVersion, SAFEGAMEVERSION);
}

bool ResetDataFromSafeVersion::WouldWipeWith(const VariableBase& variable, std::string_view text) {
    const VariableBase* version = userGameVersion.Body();
    return version && variable.IdVariable() == version->IdVariable() && IsVersionLower(text, SAFEGAMEVERSION);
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
