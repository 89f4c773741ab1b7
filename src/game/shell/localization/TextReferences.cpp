/*
 * Replaces the references in a text by values from the text tables, the given variables and the
 * saved game. Substitute repeats a pass over the text until nothing changes or a limit is reached,
 * and each pass takes the innermost braces from left to right. IsReference decides by form alone
 * what may be replaced; Resolve then looks for the value.
 */
#include "game/shell/localization/TextReferences.hpp"

#include "game/core/save/SaveManager.hpp"
#include "game/shell/localization/IndexObject.hpp"

namespace trovelle {
namespace {

/// What a reference brings in may hold references of its own, and so may refer to itself.
constexpr int mostPasses = 8;
// Checked before each pass, so the last pass may still go beyond it.
constexpr size_t longestText = 100'000;
constexpr std::string_view digits = "0123456789";

/// What stands between the next pair of braces that holds no other; none when there is no such pair.
std::optional<std::string_view> NextBraces(std::string_view text) {
    const size_t close = text.find('}', text.find('{'));
    if (close == text.npos) {
        return std::nullopt;
    }
    const size_t first = text.rfind('{', close) + 1;
    return text.substr(first, close - first);
}

/// The text that follows the braces around a part of it.
std::string_view After(std::string_view text, std::string_view inside) {
    // Both views must lie in the same string; the 1 steps over the closing brace.
    return {inside.end() + 1, text.end()};
}

bool IsName(std::string_view text, std::string_view forbidden) {
    return !text.empty() && text.find_first_of(forbidden) == text.npos &&
           text.find_first_of(engine::whiteSpace) == text.npos;
}

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of(digits) == text.npos;
}

bool IsVariableId(std::string_view text) {
    // Only the spelling that ToString gives is accepted, so other forms of the same id do not
    // count.
    const auto id = engine::Guid::Parse(text);
    return id && id->ToString() == text;
}

bool IsVariablePath(std::string_view text) {
    const auto names = engine::Split(text, ':');
    return names.size() == 2 && IsName(names[0], "$") && IsName(names[1], "$");
}

bool IsReference(std::string_view inside) {
    if (inside.starts_with('%')) {
        return IsName(inside.substr(1), "%");
    }
    if (!inside.starts_with('$')) {
        return false;
    }
    const std::string_view name = inside.substr(1);
    // A global value's name may not begin with a digit: {$Coins} is a reference, {$1} is a
    // variable's number, and {$1st} is neither and keeps its braces.
    const bool isGlobalValue = IsName(name, ":$") && !IsNumber(name.substr(0, 1));
    return isGlobalValue || IsNumber(name) || IsVariableId(name) || IsVariablePath(name);
}

} // namespace

// If "{%A}" brings in "Hi {$1}" and the variable is "Bo", the second pass gives "Hi Bo" and the
// third finds no change. Since resolvedAny is not reset, an object serves one text.
std::string TextReferences::Substitute(std::string_view input) {
    std::string text(input);
    for (int pass = 0; pass < mostPasses && text.size() < longestText; ++pass) {
        if (const std::string before = std::exchange(text, SubstituteOnce(text)); before == text) {
            break;
        }
    }
    return resolvedAny ? text : std::string(input);
}

std::string TextReferences::SubstituteOnce(std::string_view text) {
    std::string result;
    while (const auto inside = NextBraces(text)) {
        result.append(text.begin(), inside->begin() - 1);
        if (!IsReference(*inside)) {
            result += fmt::format("{{{}}}", *inside);
        } else if (const auto value = Resolve(*inside)) {
            result += *value;
            resolvedAny = true;
        } else {
            // Square brackets show the missing value and keep later passes from trying it again.
            // They are dropped if nothing at all resolves, as Substitute then returns its input.
            result += fmt::format("[{}]", *inside);
        }
        text = After(text, *inside);
    }
    return result.append(text);
}

std::optional<std::string> TextReferences::Resolve(std::string_view reference) const {
    const std::string name(reference.substr(1));
    if (reference.starts_with('%')) {
        const IndexObject::Row* row = index.Find(name);
        return row ? std::optional(row->texts.at(language)) : std::nullopt;
    }
    if (IsNumber(name)) {
        // Numbers count from 1. With two variables, {$0} and {$3} have no value, nor does a number
        // that fails to parse.
        const int number = engine::ParseInt(name).value_or(0);
        const bool given = number >= 1 && number <= std::ssize(variables);
        return given ? std::optional(variables[number - 1]) : std::nullopt;
    }
    if (IsVariableId(name) || IsVariablePath(name)) {
        const VariableBase* variable = SaveManager::GetPersistentVariableBase(name);
        return variable ? std::optional(variable->Value()) : std::nullopt;
    }
    return SaveManager::GetStringGlobalVar(name);
}

std::set<std::string> TextReferences::ArgumentsIn(std::string_view text) {
    std::set<std::string> arguments;
    while (const auto inside = NextBraces(text)) {
        // Cuts off the format, so {1:D2} gives "1". The $ is kept, which makes {$1} and {1}
        // different places.
        const std::string_view place = inside->substr(0, inside->find_first_of(",:"));
        if (IsNumber(place.starts_with('$') ? place.substr(1) : place)) {
            arguments.emplace(place);
        }
        text = After(text, *inside);
    }
    return arguments;
}

} // namespace trovelle
