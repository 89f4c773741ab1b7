/*
 * Sets, prints and lists the game's persistent variables, and lets a condition compare one. Each
 * lookup by path goes through Declared, which turns an unknown path into a Failure, so its callers
 * use the reference without a check.
 */
#include "apps/driver/Command.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"

namespace driver {
namespace {

using trovelle::VariableBase;

VariableBase& Declared(const std::string& path) {
    VariableBase* variable = trovelle::SaveManager::GetPersistentVariableBase(path);
    if (!variable) {
        throw Failure(fmt::format("there is no variable {}", path));
    }
    return *variable;
}

/// The list is written at once, so that the value is there after a restart whatever the scene holds.
void SetVariable(Simulation&, Arguments& words) {
    VariableBase& variable = Declared(words.Word("a variable"));
    try {
        // The remaining words are converted from text to the variable's own type first. Text that
        // does not convert is reported as a Failure, before anything is set or saved.
        variable.SetValueText(*trovelle::PersistentTypeData::Convert(
            words.Rest(), trovelle::VariableType::String, variable.IdType()));
    } catch (const std::invalid_argument& error) {
        throw Failure(error.what());
    }
    trovelle::SaveManager::Serialize();
}

const Command set("set var COLLECTION:NAME VALUE", SetVariable);

const Command print("print var COLLECTION:NAME", [](Simulation&, Arguments& words) {
    fmt::print("{}\n", Declared(words.Word("a variable")).Value());
});

const Command printAll("print declarations", [](Simulation&, Arguments&) {
    for (const VariableBase& variable : trovelle::SaveManager::SaveScritableFile().Variables()) {
        fmt::print("{} {} {}\n", variable.StringIdVariable(), engine::EnumName(variable.IdType()),
                   variable.FullPath());
    }
});

const Condition variable("var COLLECTION:NAME = VALUE", [](Arguments& words) {
    const std::string path = words.Word("a variable");
    // The path is captured by value because the check outlives this call; each run looks the
    // variable up again.
    return Condition::ReadComparison(words, [path] { return Declared(path).Value(); });
});

} // namespace
} // namespace driver
