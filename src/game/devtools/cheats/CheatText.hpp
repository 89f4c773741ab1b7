#pragma once

#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatMethodInfo.hpp"
#include "game/devtools/cheats/CheatRequests.hpp"

namespace trovelle {

/// What a cheat does: operations on saved variables, then calls of cheat methods.
struct CheatText {
    /// Throws, with the save as it was, when a variable operation is unsound. A call that throws leaves the
    /// variables and the calls before it done; an argument that cannot be parsed is passed as zero. The calls
    /// that would ask the testers' service for something go as `requests` admits them.
    void Apply(CheatRequests::Applying& requests) const;

    std::vector<SaveManager::OperationOnVariable> Variables;
    std::vector<CheatMethodInvokeInfo> Methods;

    DESCRIBED(CheatText);
};

/// The marks such as "%%1%%" that stand where the sender should have filled in a parameter.
std::vector<std::string> PlaceholdersIn(std::string_view text);

/// Whether the game could read this text as the variable's value.
bool SuitsVariable(const std::string& text, const VariableBase& variable);

} // namespace trovelle
