#pragma once

#include <optional>
#include <vector>

#include "engine/base/Guid.hpp"
#include "game/core/save/VariableText.hpp"

namespace trovelle {

/// The tool or feature that declared a variable.
NAMED_ENUM(VarOwner, System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem);

/// All that it takes to declare one saved variable.
struct VariableRev {
    std::string collectionName;
    std::string variableName;
    std::string defValueString;
    VariableType typeData = VariableType::String;
    std::string description;
    /// When empty, it is derived from the two names.
    engine::Guid idVariable;
    /// An amount that the player holds, such as coins: never below nothing, whoever writes it.
    bool count = false;
    /// The fewest and the most that an Int may hold, when there are such: a level beyond the last, a zone
    /// that is no place. The default is always held, being what every start reads before the first write.
    std::optional<int> least;
    std::optional<int> most;

    /// The GUID of a variable that fixes none. Saves hold these, so this must never change.
    static engine::Guid DerivedId(std::string_view collectionName, std::string_view variableName);

    bool operator==(const VariableRev&) const = default;
};

/// A declaration whose type is that of its default value.
template <class T>
VariableRev NewVariableInfo(std::string collectionName, std::string variableName, const T& defaultValue,
                            std::string description = {}, engine::Guid idVariable = {}) {
    return {std::move(collectionName), std::move(variableName), ToVariableText(defaultValue),
            variableTypeOf<T>,         std::move(description),  idVariable};
}

/// Variables that follow from other content, such as one for each item. Declare one at namespace scope.
struct DerivedVariables {
    /// The function runs while the save system starts, so it may read content but no saved value.
    DerivedVariables(VarOwner owner, std::vector<VariableRev> (*derive)());
};

} // namespace trovelle
