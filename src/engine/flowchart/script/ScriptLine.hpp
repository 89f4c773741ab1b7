#pragma once

#include <map>

#include "engine/base/Json.hpp"

namespace engine {

/// One line of a script, taken apart: `word value name=value: Text | Texto -> Block`.
struct ScriptLine {
    /// The names that stand for values.
    using Constants = std::map<std::string, Json, std::less<>>;

    /// Throws JsonError on a malformed line. $Name becomes {"variable": "Name"}.
    static ScriptLine Parse(std::string_view text, const Constants& constants);

    /// Removes the first value if it is this word.
    bool Take(std::string_view word);
    /// Removes and gives the first value, which must be a word.
    std::string TakeWord();

    /// Those without a name, the line's first word among them.
    std::vector<Json> values;
    /// The named values. What follows the colon is "text", a list by language, and the arrow's is
    /// "targetBlock".
    Json fields = Json::Object();
};

} // namespace engine
