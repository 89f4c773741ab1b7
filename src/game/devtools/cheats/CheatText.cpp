#include "game/devtools/cheats/CheatText.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/DamagedSave.hpp"

namespace trovelle {

DESCRIBE(CheatText) {
    type.Field("Variables", &CheatText::Variables);
    type.Field("Methods", &CheatText::Methods);
}

void CheatText::Apply(CheatRequests::Applying& requests) const {
    // Judged before anything is written, as a backup is: a value that the next start would set aside, or a
    // version for which it would wipe the whole save, would cost the player what the cheat was not about. A
    // record that its reader mends, such as quests that start beyond their counters, is written mended.
    std::vector<SaveManager::OperationOnVariable> operations = Variables;
    for (const auto& [variable, text] : SaveManager::OutcomeOf(Variables)) {
        if (!SuitsVariable(text, *variable)) {
            throw std::invalid_argument(fmt::format("\"{}\" does not suit {}", text, variable->FullPath()));
        }
        if (std::optional<std::string> kept = RequireKeepable(*variable, text)) {
            operations.push_back({variable->StringIdVariable(), *std::move(kept), VarOperations::Assign});
        }
    }
    SaveManager::VariablesAssimilation(operations);
    // A call that fails stops the calls after it, and leaves what was done before it: a tester sees the
    // message and the state that the cheat reached.
    for (const CheatMethodInvokeInfo& call : Methods) {
        requests.Make(call);
    }
}

std::vector<std::string> PlaceholdersIn(std::string_view text) {
    constexpr size_t length = 5;
    std::vector<std::string> found;
    while (text.size() >= length) {
        const bool isMark =
            text.starts_with("%%") && text[2] >= '0' && text[2] <= '9' && text.substr(3, 2) == "%%";
        if (isMark) {
            found.emplace_back(text.substr(0, length));
        }
        text.remove_prefix(isMark ? length : 1);
    }
    return found;
}

bool SuitsVariable(const std::string& text, const VariableBase& variable) {
    switch (variable.IdType()) {
        case VariableType::Int:
            return engine::ParseInt(text).has_value();
        case VariableType::Float:
            return engine::ParseFloat(text).has_value();
        case VariableType::Double:
            return engine::ParseDouble(text).has_value();
        case VariableType::Bool:
            return engine::ParseBool(text).has_value();
        case VariableType::DateTime:
            return engine::DateTime::Parse(text).has_value();
        case VariableType::Null:
            return text.empty() || engine::Json::TryParse(text);
        case VariableType::String:
            break;
    }
    return true;
}

} // namespace trovelle
