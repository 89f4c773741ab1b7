// The part of SaveManager that migrates the earlier layout, which kept one nested record by names.

#include "engine/assets/Assets.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using engine::Json;

// The key tells the state: a text under the first still waits to be migrated, and one under the
// second has been. The text itself is moved rather than dropped, which lets RestoreOldSave bring
// it back.
constexpr std::string_view oldSaveKey = "Collection";
constexpr std::string_view migratedSaveKey = "OldCollection";
constexpr std::string_view oldDeclarationsPath = "SaveManager/Collections";

using Entries = std::vector<std::pair<std::string, const Json*>>;

/// The old layout writes a map as two parallel lists.
Entries EntriesOf(const Json& map) {
    const auto& keys = StoredMember(map, "m_keys").Items();
    const auto& values = StoredMember(map, "m_values").Items();
    // The lists are paired by index, so a shorter list of values would be read past its end below.
    if (keys.size() != values.size()) {
        throw engine::JsonError("its names and values differ in number");
    }
    Entries entries;
    for (size_t index = 0; index < keys.size(); ++index) {
        // Points into the map rather than copying, so the entries are good only while the map's
        // Json lives.
        entries.emplace_back(keys[index].AsText(), &values[index]);
    }
    return entries;
}

// The first of two equal names wins. The pairs are built anew on each call, so the cost grows with
// the size of the map.
const Json* FindEntry(const Json& map, const std::string& name) {
    const Entries entries = EntriesOf(map);
    const auto found = std::ranges::find(entries, name, &Entries::value_type::first);
    return found == entries.end() ? nullptr : found->second;
}

/// Matches the values of an old save with today's variables, through the old declarations.
class OldSaveParser {
public:
    // Walks DataBase, then each collection's own "Collection", down to "defaultData". A malformed
    // part throws and gives up the whole list, so the caller never gets half of it.
    static std::vector<UserVariableBase> OnParse(const std::string& text, const Json& declarations) {
        const Json save = Json::Parse(text);
        Log::Info("JSON:{}", text);
        Log::Info("Save: OldSave");
        std::vector<UserVariableBase> matched;
        for (const auto& [collection, holder] : EntriesOf(StoredMember(save, "DataBase"))) {
            for (const auto& [name, entry] : EntriesOf(StoredMember(*holder, "Collection"))) {
                const Json& value = StoredMember(*entry, "defaultData");
                const auto id = CurrentId(declarations, collection, name);
                // A value is left out when its name has no GUID in the old declarations, when it
                // is null, or when today's game declares no such variable.
                if (id && !value.IsNull() && SaveManager::ExistPersistentVariable(*id)) {
                    matched.push_back({*id, value.AsText()});
                }
            }
        }
        return matched;
    }

private:
    // The old save knows only names, while values are now kept by GUID; the old declarations link
    // the two. None also when the entry's id is no text or does not parse.
    static std::optional<engine::Guid> CurrentId(const Json& declarations, const std::string& collection,
                                                 const std::string& name) {
        const Json* holder = FindEntry(declarations["DataBase"], collection);
        const Json* entry = holder ? FindEntry((*holder)["Collection"], name) : nullptr;
        if (!entry) {
            Log::Info("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                      holder ? "Variable" : "Collection", collection, name);
            return std::nullopt;
        }
        const Json& id = (*entry)["idData"];
        return id.IsText() ? engine::Guid::Parse(id.AsText()) : std::nullopt;
    }
};

// Writes the copy before deleting the source, so the text is under at least one key throughout.
// Whatever the target key held is overwritten.
void MoveKey(std::string_view from, std::string_view to) {
    Preferences::SetString(to, Preferences::GetString(from));
    Preferences::DeleteKey(from);
    Preferences::Flush();
}

} // namespace

bool SaveManager::CheckCollection() {
    return Preferences::HasKey(oldSaveKey);
}

void SaveManager::OldSave() {
    if (!CheckCollection()) {
        return;
    }
    Log::Info("Exist");
    const bool hasDeclarations = engine::Assets::Exists(oldDeclarationsPath);
    Log::Info("Scriptble: {}", hasDeclarations ? oldDeclarationsPath : "");
    // The old key is left alone here, so a later start that has the declarations can still migrate
    // it.
    if (!hasDeclarations) {
        return;
    }
    const std::string text = Preferences::GetString(oldSaveKey);
    try {
        // OnParse finishes before the first value is set, so a JsonError leaves the current values
        // untouched. A migrated value replaces one already stored under the same GUID.
        for (const auto& [id, value] :
             OldSaveParser::OnParse(text, engine::Assets::Document(oldDeclarationsPath))) {
            SaveScritableFile().SetVariableValue(id, *value);
        }
    } catch (const engine::JsonError& error) {
        Log::Error("The old save cannot be read ({}); it stays as it is", error.what());
        return;
    }
    Log::Info("Reading");
    // The new list goes first, so that no moment finds the values in neither place.
    Serialize();
    // If the game stops before this, the old key is still there and the next OldSave goes through
    // the same text again.
    MoveKey(oldSaveKey, migratedSaveKey);
    Log::Info("Set : {}", text);
    Log::Info("Delete");
}

// Undoes the move, so the next OldSave migrates the text once more.
void SaveManager::RestoreOldSave() {
    if (Preferences::HasKey(migratedSaveKey)) {
        MoveKey(migratedSaveKey, oldSaveKey);
    }
}

} // namespace trovelle
