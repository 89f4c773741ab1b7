#pragma once

#include <any>
#include <map>

#include "game/core/save/UserVariableBase.hpp"
#include "game/core/save/VariableBase.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {

class SaveController;

/// What an operation does to a variable's value x, with its operand v. Floor is the v-th root of x.
NAMED_ENUM(VarOperations, Reset = -1, Assign, Negation, Addition, Subtraction, Multiplication, Division,
           Modulus, Exponentiation, Floor);

/// The player's progress, as declared variables that are saved together. It starts on first use.
/// A class that owns a variable holds a PersistentVariable or a SavedRecord instead of calling this.
class SaveManager {
public:
    /// One change to one variable, as cheats send it.
    struct OperationOnVariable {
        std::string idVariable;
        std::string value;
        VarOperations operation = VarOperations::Assign;

        DESCRIBED(OperationOnVariable);
    };

    struct OperationsOnVariables {
        std::vector<OperationOnVariable> Variables;

        DESCRIBED(OperationsOnVariables);
    };

    static void Initialize();
    /// Reads the saved values again from the preferences. Listeners and global values stay.
    static void RestartCollection();
    static SaveController& SaveScritableFile();

    /// Null when it is not declared.
    static VariableBase* GetPersistentVariableBase(const VariableKey& key) { return key.Find(); }
    static bool ExistPersistentVariable(const VariableKey& key) { return key.Find() != nullptr; }
    static bool ExistCollection(std::string_view name);

    /// A variable that was never written gives its declared default; the one here is for an undeclared one.
    template <class T>
    static T GetPersistentVariable(const VariableKey& key, T undeclared = {}) {
        const VariableBase* variable = key.Find();
        return variable ? variable->GetValue<T>() : undeclared;
    }
    template <class T>
    static T GetPersistentVariable(const VariableKey& key, bool& usedDefault, T undeclared) {
        const VariableBase* variable = key.Find();
        usedDefault = !variable || !variable->Saved();
        return variable ? variable->GetValue<T>() : undeclared;
    }
    /// A record never goes into a plain variable, nor a plain value into a record's.
    template <class T>
    static void SetPersistentVariable(const VariableKey& key, const T& value) {
        VariableBase* variable = key.FindForWriting();
        if (variable &&
            (variable->IdType() == VariableType::Null) == (variableTypeOf<T> == VariableType::Null)) {
            variable->SetValue(value);
        }
    }

    // Global values live in memory only. Texts can refer to them as {$Name}.
    template <class T>
    static void SetGlobalVar(const std::string& name, const T& value) {
        using Stored = std::conditional_t<variableTypeOf<T> == VariableType::String, std::string, T>;
        GlobalVars()[name] = {Stored(value), ToVariableText(value)};
    }
    /// Throws when the value is of another type.
    template <class T>
    static T GetGlobalVar(const std::string& name, T absent = {}) {
        return ExistVar(name) ? std::any_cast<T>(GlobalVars().at(name).value) : absent;
    }
    static std::optional<std::string> GetStringGlobalVar(const std::string& name);
    static const std::type_info* GetGlobalType(const std::string& name);
    static bool ExistVar(const std::string& name) { return GlobalVars().contains(name); }

    /// The GUID of each variable by its path; of every one, or of those with the given DataType.
    static std::map<std::string, std::string> GetAllVariablesKeys(const std::type_info* type = nullptr);
    /// The paths that match a part of a name, or "Collection:" and a part of a name, in any case.
    static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view key,
                                                                   bool coincideOnlyAtStart,
                                                                   const std::type_info* type = nullptr);

    /// Writes the list now instead of after the delay.
    static void Serialize();
    /// Readies a share of the texts of the entries that changed at each call, and writes the list at the
    /// first call that finds them all ready; false until then.
    static bool SerializeInTurn();
    static void Deserialize();
    static bool CollectionPlayerPrefExist();
    /// Logs that a saved text cannot be read, and keeps it under the preference "Unreadable_" + name.
    static void KeepUnreadable(std::string_view name, const std::string& text, std::string_view reason);

    /// The list as last written: changes that still wait for the delay are not in it.
    static std::string MakeBackup();
    /// False, with the save untouched, when the text is not a saved list or holds a value that cannot be
    /// read.
    [[nodiscard]] static bool RestoreBackup(const std::string& backup);
    /// The longest backup that comes from elsewhere (a cloud copy, a tester's snapshot) that a restore takes.
    /// The whole town furnished to its last cell saves some 300 KB; a copy of megabytes is a stranger's, and
    /// kept it would be read at every start, some 14 ms a megabyte.
    static constexpr size_t longestBackup = size_t{4} << 20;
    /// What ReadBackup gave of a backup.
    struct ReadAhead {
        /// The backup as it is to be stored: its own text, or, where a record held more than the game
        /// reads of it, the list written anew with each record as the game writes it.
        std::string text;
        std::vector<UserVariableBase> entries;
    };
    /// The backup as restoring it would read it, or none when RestoreBackup would refuse it, or when it is
    /// longer than so many bytes.
    static std::optional<ReadAhead> ReadBackup(const std::string& backup, size_t mostBytes = SIZE_MAX);
    /// Restores a backup's text that ReadBackup gave.
    static void RestoreReadBackup(const std::string& backup);
    /// Puts a backup that ReadBackup took in place of the stored list, among the preferences, for the next
    /// start, which takes the entries already read rather than read megabytes again on its frame, as long as
    /// the stored list is still their text. The values in memory stay the old ones, so only a sealed save, a
    /// flush and a restart may follow.
    static void StoreBackupForRestart(std::string backup, ReadAhead read);

    // These throw for an id that is no GUID, and for arithmetic on what is no number or gives none.
    static bool JSONAssimilation(std::string_view json);
    static bool VariablesAssimilation(const std::vector<OperationOnVariable>& operations);
    /// What a variable holds after the operations, for each that they write, in the order first written.
    struct Outcome {
        VariableBase* variable = nullptr;
        std::string text;
    };
    /// Works the operations out, in order, without writing anything; throws as VariablesAssimilation would.
    static std::vector<Outcome> OutcomeOf(const std::vector<OperationOnVariable>& operations);
    /// Whether the variable was written.
    static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& operation);
    /// The same, without raising the variable's ChangeVariableEvent.
    static bool StoreOperation(VariableBase& variable, const OperationOnVariable& operation);

    /// Raised whenever the saved values were read again. Whoever caches one drops it here.
    static Event<>& OnDeserializeSave();
    static Event<>& OnSaveRestoreBackUp();

    /// Whether a save of the earlier layout waits to be migrated.
    static bool CheckCollection();
    /// Brings that save back after its migration, so that the next load migrates it again.
    static void RestoreOldSave();

private:
    struct GlobalVar {
        std::any value;
        std::string text;
    };

    static std::map<std::string, GlobalVar>& GlobalVars();
    static void StartCollections();
    static void OldSave();
};

} // namespace trovelle
