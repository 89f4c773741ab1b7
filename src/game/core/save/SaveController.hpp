#pragma once

#include <deque>
#include <map>

#include "game/core/save/Collection.hpp"
#include "game/core/save/UserVariableBase.hpp"
#include "game/core/save/VariableBase.hpp"

namespace trovelle {

/// Every declared variable, and the list of saved values. Game code goes through SaveManager.
class SaveController : public DataAsset {
public:
    /// The list is written this many milliseconds after its last change.
    static constexpr int saveVarTimer = 3000;

    /// Declares what content/variables/ and every DerivedVariables give.
    void DeclareAll();
    /// A name or GUID that is taken already is a fault, and the first declaration stays.
    void Declare(VariableRev declaration, VarOwner owner);

    const std::deque<VariableBase>& Variables() const { return variables; }
    const CollectionController& Collections() const { return collections; }
    /// Null when it is not declared.
    VariableBase* GetVariable(engine::Guid id) const;
    VariableBase* GetVariable(std::string_view collectionName, std::string_view variableName) const;
    std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
    std::vector<engine::Guid> VariablesIDFromOwner(VarOwner owner);

    const std::vector<UserVariableBase>& UserValuesCollection() const { return userValues; }
    std::optional<std::string> GetVariableValue(engine::Guid id) const;
    /// The same without a copy; null when it was never written. Good until the next write.
    const std::string* FindVariableValue(engine::Guid id) const;
    void SetVariableValue(engine::Guid id, std::string text);
    /// Entries of undeclared variables are kept, since a later version of the game may have written them.
    void ReplaceValues(std::vector<UserVariableBase> entries);

    /// Whether changes are waiting for the delayed write.
    static bool Dirty();
    static void StopSaveTimer();
    /// While sealed, the stored list stays as it is. A restart breaks the seal.
    static void SetSealed(bool value);
    static bool IsSealed();

private:
    void Store(UserVariableBase entry);

    std::deque<VariableBase> variables;
    CollectionController collections;
    std::map<engine::Guid, VariableBase*> VariablesId;
    std::vector<UserVariableBase> userValues;
    std::map<engine::Guid, size_t> UserValuesCollectionID;

    DESCRIBED(SaveController);
};

} // namespace trovelle
