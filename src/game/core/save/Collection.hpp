#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Guid.hpp"

namespace trovelle {

class VariableBase;

/// A named group of saved variables.
class Collection {
public:
    /// The name of a collection that is on its way out.
    static constexpr std::string_view idToDelete = "ToDelete";

    explicit Collection(std::string name) : nameCollection(std::move(name)) {}

    const std::string& NameCollection() const { return nameCollection; }
    /// In the order of declaring.
    const std::vector<VariableBase*>& GetVariables() const { return Vars; }
    /// Null when it holds no such variable.
    VariableBase* GetVariable(std::string_view name) const;
    VariableBase* GetVariable(engine::Guid id) const;
    /// The empty GUID for an unknown name.
    engine::Guid GetVariableID(std::string_view name) const;
    bool ContainVariable(std::string_view name) const { return GetVariable(name) != nullptr; }
    bool ContainVariable(engine::Guid id) const { return GetVariable(id) != nullptr; }
    /// Whether all of it is written by hand, so that a tool may change it.
    bool IsEditable() const;

    void AddVarID(VariableBase& variable);

private:
    std::string nameCollection;
    std::map<std::string, VariableBase*, std::less<>> VarsID;
    std::vector<VariableBase*> Vars;
};

/// Every collection, in the order in which each was first named.
class CollectionController {
public:
    const std::deque<Collection>& Collections() const { return collections; }
    /// Its position, or -1.
    int GetCollectionListID(std::string_view name) const;
    /// Null when there is none.
    const Collection* GetCollection(std::string_view name) const;
    bool CollectionExist(std::string_view name) const { return CollectionsNames.contains(name); }

    Collection& GetOrAddCollection(const std::string& name);

private:
    std::deque<Collection> collections;
    std::map<std::string, int, std::less<>> CollectionsNames;
};

} // namespace trovelle
