/*
 * Keeps the driver's commands and conditions in two registries, and finds the one that a script
 * line names. Objects declared at namespace scope fill the registries from their constructors
 * before main runs. Running a command takes its name from the line and hands the remaining words
 * to its action; reading a condition gives back a check that can be called later, as often as
 * needed.
 */
#include "apps/driver/Command.hpp"

#include "engine/base/Text.hpp"

#include <map>

namespace driver {
namespace {

using namespace engine;

/// Entries by their usage, such as "set pref KEY VALUE".
template <class Entry>
using Registry = std::map<std::string_view, Entry>;

// Held inside a function so that it is built at first use, because objects in other files register
// before main in no fixed order. The keys are views, so a usage must live as long as the program,
// as a literal does.
Registry<std::pair<Command::Action, Boot>>& Commands() {
    static Registry<std::pair<Command::Action, Boot>> commands;
    return commands;
}

Registry<Condition::Reader>& Conditions() {
    static Registry<Condition::Reader> conditions;
    return conditions;
}

// Cuts at the first character that is neither a lower-case letter nor a space: "set pref KEY
// VALUE" gives "set pref".
std::string NameIn(std::string_view usage) {
    return Trim(usage.substr(0, usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz ")));
}

template <class Entry>
const Entry& Take(const Registry<Entry>& registry, Arguments& arguments, std::string_view kind) {
    std::vector<std::string_view> known;
    for (const auto& [usage, entry] : registry) {
        // Tries the usages in sorted order and takes the first whose name fits, so a name must not
        // be the opening words of another that sorts after it.
        if (arguments.Skip(NameIn(usage))) {
            return entry;
        }
        known.push_back(usage);
    }
    throw Failure(Format("no such {0}; there are:\n    {1}", kind, Join(known, "\n    ")));
}

using Relation = bool (*)(const std::string& actual, const std::string& expected);

template <class Compare>
bool AsNumbers(const std::string& actual, const std::string& expected) {
    const std::optional<double> left = ParseDouble(actual);
    const std::optional<double> right = ParseDouble(expected);
    // Text that is not a number on either side makes the comparison false, whichever way it
    // points.
    return left && right && Compare()(*left, *right);
}

const Registry<Relation> relations = {
    {"=", [](const std::string& actual, const std::string& expected) { return actual == expected; }},
    {"!=", [](const std::string& actual, const std::string& expected) { return actual != expected; }},
    {"contains", [](const std::string& actual, const std::string& part) { return Contains(actual, part); }},
    {"<", AsNumbers<std::less<>>},
    {"<=", AsNumbers<std::less_equal<>>},
    {">", AsNumbers<std::greater<>>},
    {">=", AsNumbers<std::greater_equal<>>},
};

} // namespace

Command::Command(std::string_view usage, Action action, Boot boot) {
    Commands()[usage] = {action, boot};
}

void Command::Run(Simulation& simulation, Arguments& arguments) {
    const auto& [action, boot] = Take(Commands(), arguments, "command");
    if (boot == Boot::First && !simulation.HasBooted()) {
        simulation.Boot();
    }
    action(simulation, arguments);
    // Only the action knows how many words it needs, so words left over are reported after it has
    // run.
    arguments.RequireEnd();
    Simulation::CheckFaults();
}

Condition::Condition(std::string_view usage, Reader reader) {
    Conditions()[usage] = reader;
}

Condition::Check Condition::Read(Arguments& arguments) {
    return Take(Conditions(), arguments, "condition")(arguments);
}

Condition::Check Condition::ReadComparison(Arguments& arguments,
                                           std::function<std::optional<std::string>()> value) {
    const auto relation = relations.find(arguments.Word("a comparison such as = VALUE"));
    if (relation == relations.end()) {
        throw Failure("a comparison is one of = != < <= > >= contains");
    }
    // The expected text is taken now, while the value is asked for at each call of the check.
    return [holds = relation->second, expected = arguments.Rest(), value]() -> std::optional<std::string> {
        const std::optional<std::string> actual = value();
        // An unset value is compared as empty text, so != holds for it against any text that is
        // not empty.
        if (holds(actual.value_or(""), expected)) {
            return std::nullopt;
        }
        return actual ? Format("it is \"{0}\"", *actual) : "it is not set";
    };
}

} // namespace driver
