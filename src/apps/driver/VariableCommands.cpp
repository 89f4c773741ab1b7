#include "apps/driver/Command.hpp"
#include "engine/base/Text.hpp"
#include "game/core/save/SaveManager.hpp"

#include <fmt/format.h>

namespace driver {
namespace {

using namespace trovelle;

VariableBase& Declared(const std::string& path) {
    VariableBase* variable = SaveManager::GetPersistentVariableBase(path);
    return variable ? *variable : throw Failure("no variable " + path + " is declared");
}

/// The text as the game itself would have saved it, so that "true" becomes "True".
std::string SavedForm(const VariableBase& variable, const std::string& text) {
    const auto checked = [&](const auto& parsed) {
        return parsed ? ToVariableText(*parsed)
                      : throw Failure(engine::Format("{0} cannot hold \"{1}\"", variable.FullPath(), text));
    };
    switch (variable.IdType()) {
        case VariableType::Int:
            return checked(engine::ParseInt(text));
        case VariableType::Float:
            return checked(engine::ParseFloat(text));
        case VariableType::Double:
            return checked(engine::ParseDouble(text));
        case VariableType::Bool:
            return checked(engine::ParseBool(text));
        case VariableType::DateTime:
            return checked(engine::DateTime::Parse(text));
        default:
            return text;
    }
}

const Command set("set var COLLECTION:NAME VALUE", [](Simulation&, Arguments& words) {
    VariableBase& variable = Declared(words.Word("COLLECTION:NAME"));
    variable.SetValueText(SavedForm(variable, words.Rest()));
});

const Command print("print var COLLECTION:NAME", [](Simulation&, Arguments& words) {
    fmt::print("{}\n", Declared(words.Word("COLLECTION:NAME")).Value());
});

const Condition variable("var COLLECTION:NAME = VALUE", [](Arguments& words) {
    const std::string path = words.Word("COLLECTION:NAME");
    return Condition::ReadComparison(words, [path] { return Declared(path).Value(); });
});

} // namespace
} // namespace driver
