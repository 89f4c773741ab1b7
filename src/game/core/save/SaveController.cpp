/*
 * Keeps the declared variables apart from the list of saved values, each with an index by GUID, so
 * a value can be held without a declaration. Setting a value stores it in memory and puts off the
 * write; a frame hook hands over to SaveManager once the time has come. The write time and the
 * seal belong to no single controller, which is why the methods on them are static.
 */
#include "game/core/save/SaveController.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {
namespace {

/// The real time at which the list is to be written; none while nothing has changed.
Global<std::optional<double>> writeTime;
// Only a flag in this file: while it is set, SetVariableValue still stores values and still sets
// the write time.
Global<bool> sealed;

// The time is not cleared here, so the call comes again each frame until StopSaveTimer resets it
// or another change moves it on.
const engine::FrameHook delayedWrite(engine::Phase::Begin, [] {
    if (*writeTime && engine::Time::RealNow() >= **writeTime) {
        SaveManager::SerializeInTurn();
    }
});

} // namespace

DESCRIBE(SaveController, DataAsset) {}

void SaveController::Declare(VariableRev declaration, VarOwner owner) {
    VariableBase variable(std::move(declaration), owner);
    // Both are checked before anything is added, so a refused declaration leaves no trace in the
    // deque, the index or the collections.
    if (GetVariable(variable.IdVariable()) ||
        GetVariable(variable.NameCollection(), variable.NameVariable())) {
        Log::Fault("The variable {}, or its GUID, is declared twice", variable.FullPath());
        return;
    }
    // The index and the collection refer to this element. A deque leaves its elements in place
    // when it grows at the end; a vector would move them and leave those pointers dangling.
    VariableBase& kept = variables.emplace_back(std::move(variable));
    VariablesId[kept.IdVariable()] = &kept;
    collections.GetOrAddCollection(kept.NameCollection()).AddVarID(kept);
}

VariableBase* SaveController::GetVariable(engine::Guid id) const {
    const auto found = VariablesId.find(id);
    return found == VariablesId.end() ? nullptr : found->second;
}

VariableBase* SaveController::GetVariable(std::string_view collectionName,
                                          std::string_view variableName) const {
    const Collection* collection = collections.GetCollection(collectionName);
    return collection ? collection->GetVariable(variableName) : nullptr;
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
    std::vector<VariableBase*> owned;
    for (VariableBase& variable : variables) {
        if (variable.Owner() == owner) {
            owned.push_back(&variable);
        }
    }
    return owned;
}

std::vector<engine::Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
    std::vector<engine::Guid> ids;
    for (const VariableBase* variable : VariablesFromOwner(owner)) {
        ids.push_back(variable->IdVariable());
    }
    return ids;
}

std::optional<std::string> SaveController::GetVariableValue(engine::Guid id) const {
    const std::string* value = FindVariableValue(id);
    return value ? std::optional(*value) : std::nullopt;
}

// Null for a missing entry and for an entry without a value. The pointer leads into the vector,
// which may move its contents when an entry is added.
const std::string* SaveController::FindVariableValue(engine::Guid id) const {
    const auto found = UserValuesCollectionID.find(id);
    if (found == UserValuesCollectionID.end()) {
        return nullptr;
    }
    const std::optional<std::string>& value = userValues[found->second].value;
    return value ? &*value : nullptr;
}

// Each change starts the wait again: with changes at 0 s and 2 s, the write is due at 5 s, not 3
// s.
void SaveController::SetVariableValue(engine::Guid id, std::string text) {
    Store({id, std::move(text)});
    *writeTime = engine::Time::RealNow() + saveVarTimer / 1000.0;
}

// Sets no write time, so loading a list does not count as a change. Both containers are cleared
// together, since the index holds positions in the list. Of two entries with one GUID, the later
// value stays, in the earlier one's place.
void SaveController::ReplaceValues(std::vector<UserVariableBase> entries) {
    userValues.clear();
    UserValuesCollectionID.clear();
    for (UserVariableBase& entry : entries) {
        Store(std::move(entry));
    }
}

void SaveController::Store(UserVariableBase entry) {
    // The size before the push is the new entry's position: with two entries stored, a third gets
    // 2. For a known GUID, emplace changes nothing and gives the existing position.
    const auto [position, isNew] = UserValuesCollectionID.emplace(entry.idVariable, userValues.size());
    if (isNew) {
        userValues.push_back(std::move(entry));
    } else {
        // Replaced in place, so the other positions in the index stay right.
        userValues[position->second] = std::move(entry);
    }
}

bool SaveController::Dirty() {
    return writeTime->has_value();
}

void SaveController::SetSealed(bool value) {
    *sealed = value;
}

bool SaveController::IsSealed() {
    return *sealed;
}

// Drops the pending write without doing it. The values stay in memory, and the next
// SetVariableValue sets a new time.
void SaveController::StopSaveTimer() {
    writeTime->reset();
}

} // namespace trovelle
