#include "game/core/save/SaveManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/DamagedSave.hpp"
#include "game/core/save/SaveController.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view listKey = "CollectionN";
constexpr const char* declarationsPath = "SaveManager/CollectionsNew";

Global<Ref<SaveController>> scritableSaveController;
Global<Event<>> saveDeserialized;
Global<Event<>> backupRestored;

/// Not a `Global`, which a restart forgets: it is for the start that follows a restore.
std::optional<SaveManager::ReadAhead>& ReadAheadOfRestore() {
    static std::optional<SaveManager::ReadAhead> kept;
    return kept;
}

/// The entries that a restore read, while the stored list is still their text.
std::optional<std::vector<UserVariableBase>> TakeReadAhead() {
    std::optional<SaveManager::ReadAhead> ahead = std::exchange(ReadAheadOfRestore(), std::nullopt);
    const auto stored = Preferences::All().find(listKey);
    const auto* text =
        stored == Preferences::All().end() ? nullptr : std::get_if<std::string>(&stored->second);
    if (!ahead || !text || *text != ahead->text) {
        return std::nullopt;
    }
    return std::move(ahead->entries);
}

std::vector<UserVariableBase> ReadStoredList() {
    if (std::optional<std::vector<UserVariableBase>> ahead = TakeReadAhead()) {
        return std::move(*ahead);
    }
    const std::string text = Preferences::GetString(listKey);
    if (engine::IsBlank(text) && Preferences::HasKey(listKey)) {
        Log::Error("The saved {} is empty; every variable has its default", listKey);
    }
    try {
        return ReadSaveList(text);
    } catch (const engine::JsonError& error) {
        SaveManager::KeepUnreadable(listKey, text, error.what());
        return SalvageSaveList(text);
    }
}

bool HasType(const VariableBase& variable, const std::type_info* type) {
    return !type || *variable.DataType() == *type;
}

bool MatchesSearch(const VariableBase& variable, const std::string& key, bool onlyAtStart) {
    const auto holds = [onlyAtStart](const std::string& name, const std::string& part) {
        return onlyAtStart ? name.starts_with(part) : engine::Contains(name, part);
    };
    const std::string collection = engine::ToLower(variable.NameCollection());
    const std::string name = engine::ToLower(variable.NameVariable());
    if (const auto parts = engine::Split(key, ':'); parts.size() == 2 && !parts[0].empty()) {
        return collection == parts[0] && holds(name, parts[1]);
    }
    return holds(collection, key) || holds(name, key);
}

/// Starts the save system with its scene, so that no later frame pays for it.
class SaveManagerInitializator : public Component {
    void Awake() override { SaveManager::Initialize(); }
    void Start() override { GetNode().Destroy(); }

    DESCRIBED(SaveManagerInitializator);
};

DESCRIBE(SaveManagerInitializator, Component) {}

} // namespace

void SaveManager::Initialize() {
    if (!*scritableSaveController) {
        StartCollections();
    }
}

void SaveManager::StartCollections() {
    *scritableSaveController = engine::Assets::Create<SaveController>(declarationsPath);
    (*scritableSaveController)->DeclareAll();
    Deserialize();
}

void SaveManager::RestartCollection() {
    Deserialize();
}

SaveController& SaveManager::SaveScritableFile() {
    Initialize();
    return **scritableSaveController;
}

bool SaveManager::ExistCollection(std::string_view name) {
    return SaveScritableFile().Collections().CollectionExist(name);
}

std::map<std::string, SaveManager::GlobalVar>& SaveManager::GlobalVars() {
    static Global<std::map<std::string, GlobalVar>> values;
    return *values;
}

std::optional<std::string> SaveManager::GetStringGlobalVar(const std::string& name) {
    return ExistVar(name) ? std::optional(GlobalVars().at(name).text) : std::nullopt;
}

const std::type_info* SaveManager::GetGlobalType(const std::string& name) {
    return ExistVar(name) ? &GlobalVars().at(name).value.type() : nullptr;
}

std::map<std::string, std::string> SaveManager::GetAllVariablesKeys(const std::type_info* type) {
    std::map<std::string, std::string> keys;
    for (const VariableBase& variable : SaveScritableFile().Variables()) {
        if (HasType(variable, type)) {
            keys[variable.FullPath()] = variable.StringIdVariable();
        }
    }
    return keys;
}

std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key,
                                                                     bool coincideOnlyAtStart,
                                                                     const std::type_info* type) {
    const std::string lowerKey = engine::ToLower(key);
    std::vector<std::string> paths;
    for (const Collection& collection : SaveScritableFile().Collections().Collections()) {
        for (const VariableBase* variable : collection.GetVariables()) {
            if (HasType(*variable, type) && MatchesSearch(*variable, lowerKey, coincideOnlyAtStart)) {
                paths.push_back(variable->FullPath());
            }
        }
    }
    return paths;
}

void SaveManager::Serialize() {
    if (SaveController::IsSealed()) {
        return;
    }
    Preferences::SetString(listKey, WriteSaveList(SaveScritableFile().UserValuesCollection()));
    SaveController::StopSaveTimer();
}

// A room furnished anew changes tens of kilobytes of saved text, more than a frame should spend on writing.
bool SaveManager::SerializeInTurn() {
    constexpr size_t bytesAtOnce = 16 * 1024;
    if (!PrepareSaveList(SaveScritableFile().UserValuesCollection(), bytesAtOnce)) {
        return false;
    }
    Serialize();
    return true;
}

void SaveManager::Deserialize() {
    std::vector<UserVariableBase> entries = ReadStoredList();
    SetAsideUnreadableValues(SaveScritableFile(), entries);
    SaveScritableFile().ReplaceValues(std::move(entries));
    if (!CollectionPlayerPrefExist()) {
        Serialize();
    }
    OldSave();
    OnDeserializeSave().Raise();
}

bool SaveManager::CollectionPlayerPrefExist() {
    return Preferences::HasKey(listKey);
}

void SaveManager::KeepUnreadable(std::string_view name, const std::string& text, std::string_view reason) {
    const std::string key = fmt::format("Unreadable_{}", name);
    Log::Error("The saved {} cannot be read ({}); a copy is kept as {}", name, reason, key);
    Preferences::SetString(key, text);
}

std::string SaveManager::MakeBackup() {
    Initialize();
    return Preferences::GetString(listKey);
}

std::optional<SaveManager::ReadAhead> SaveManager::ReadBackup(const std::string& backup, size_t mostBytes) {
    Initialize();
    try {
        // Judged before it is read, which would take longer the longer it is.
        if (backup.size() > mostBytes) {
            throw engine::JsonError(fmt::format("it holds {} bytes, more than any save", backup.size()));
        }
        // A stored list may be blank, but a blank backup is one that never arrived. An entry is three values,
        // and a save of many more entries than the game declares variables is no save: read whole, a
        // stranger's megabytes of small values would take gigabytes.
        constexpr size_t mostValues = 3 * 200'000;
        constexpr int deepest = 4;
        if (!engine::Json::ParseBounded(backup, mostValues, deepest).IsArray()) {
            throw engine::JsonError("it is not a list");
        }
        std::vector<UserVariableBase> entries = ReadSaveList(backup);
        // A value set aside at the next start would be progress lost: a backup is taken whole or not at all.
        // What its records hold beyond what the game reads is dropped now, rather than read at every start.
        if (RequireReadableValues(SaveScritableFile(), entries)) {
            Log::Info("The backup's records are kept as the game writes them");
            std::string text = WriteSaveListAnew(entries);
            return ReadAhead{std::move(text), std::move(entries)};
        }
        return ReadAhead{backup, std::move(entries)};
    } catch (const engine::JsonError& error) {
        Log::Error("The backup cannot be read ({}); the save stays as it is", engine::Excerpt(error.what()));
        return std::nullopt;
    }
}

bool SaveManager::RestoreBackup(const std::string& backup) {
    const std::optional<ReadAhead> read = ReadBackup(backup);
    if (!read) {
        return false;
    }
    RestoreReadBackup(read->text);
    return true;
}

void SaveManager::RestoreReadBackup(const std::string& backup) {
    Initialize();
    Log::Info("The save is restored from a backup");
    Preferences::SetString(listKey, backup);
    Preferences::Flush();
    Deserialize();
    OnSaveRestoreBackUp().Raise();
}

void SaveManager::StoreBackupForRestart(std::string backup, ReadAhead read) {
    Log::Info("The save is replaced by a backup for the next start");
    Preferences::SetString(listKey, std::move(backup));
    ReadAheadOfRestore() = std::move(read);
}

Event<>& SaveManager::OnDeserializeSave() {
    return *saveDeserialized;
}

Event<>& SaveManager::OnSaveRestoreBackUp() {
    return *backupRestored;
}

} // namespace trovelle
