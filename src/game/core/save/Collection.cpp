/*
 * Looks up saved variables and their collections, by name through maps and by id through a scan. A
 * collection only points to its variables, so they must outlive it. The controller's map holds
 * positions in its deque, which stay right because collections are only added at the end.
 */
#include "game/core/save/Collection.hpp"

#include "game/core/save/VariableBase.hpp"

namespace trovelle {

VariableBase* Collection::GetVariable(std::string_view name) const {
    const auto found = VarsID.find(name);
    return found == VarsID.end() ? nullptr : found->second;
}

VariableBase* Collection::GetVariable(engine::Guid id) const {
    const auto found = std::ranges::find(Vars, id, &VariableBase::IdVariable);
    return found == Vars.end() ? nullptr : *found;
}

engine::Guid Collection::GetVariableID(std::string_view name) const {
    const VariableBase* variable = GetVariable(name);
    return variable ? variable->IdVariable() : engine::Guid();
}

bool Collection::IsEditable() const {
    // A collection without variables counts as editable, unless it bears the name for deletion.
    return nameCollection != idToDelete && std::ranges::all_of(Vars, [](const VariableBase* variable) {
               return variable->Owner() == VarOwner::SaveManagerGUI;
           });
}

void Collection::AddVarID(VariableBase& variable) {
    // The first variable under a name wins; a later one enters neither container, so both hold the
    // same variables.
    if (VarsID.emplace(variable.NameVariable(), &variable).second) {
        Vars.push_back(&variable);
    }
}

int CollectionController::GetCollectionListID(std::string_view name) const {
    const auto found = CollectionsNames.find(name);
    return found == CollectionsNames.end() ? -1 : found->second;
}

const Collection* CollectionController::GetCollection(std::string_view name) const {
    const int position = GetCollectionListID(name);
    return position < 0 ? nullptr : &collections[position];
}

Collection& CollectionController::GetOrAddCollection(const std::string& name) {
    // The size before adding is the position that a new collection will take; for a known name,
    // emplace changes nothing.
    const auto [entry, isNew] = CollectionsNames.emplace(name, static_cast<int>(collections.size()));
    // Growing a deque at its end leaves references to its elements valid, so collections handed
    // out earlier can still be used.
    return isNew ? collections.emplace_back(name) : collections[entry->second];
}

} // namespace trovelle
