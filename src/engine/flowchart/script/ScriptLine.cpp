/*
 * Takes a script line apart into unnamed values, named fields and spoken text. Parse moves a
 * Scanner over the line from left to right; lists and records take their members through the same
 * method as the line itself, so they can be nested. A colon or an arrow ends the values, and the
 * rest is split into translations and a target block. The reader of the line then consumes its
 * values from the front.
 */
#include "engine/flowchart/script/ScriptLine.hpp"

#include <fmt/format.h>

#include "engine/base/Text.hpp"

namespace engine {
namespace {

constexpr std::string_view arrow = "->";

/// Eats a line from the left.
class Scanner {
public:
    Scanner(std::string_view text, const ScriptLine::Constants& constants)
        : rest(text), constants(constants) {}

    bool AtEnd() {
        // Commas count as blanks, so they are optional between values. If nothing but blanks is
        // left, the search gives npos and min cuts off the whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t,"), rest.size()));
        return rest.empty();
    }
    bool Sees(std::string_view symbol) { return !AtEnd() && rest.starts_with(symbol); }
    bool Take(std::string_view symbol) {
        const bool seen = Sees(symbol);
        rest.remove_prefix(seen ? symbol.size() : 0);
        return seen;
    }
    std::string_view Rest() const { return rest; }

    /// Empty unless a name and an equals sign come next.
    std::string TakeFieldName() {
        const auto end =
            std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const auto length = static_cast<size_t>(end - rest.begin());
        // "mode=Stop" gives mode and leaves Stop. In "speed = 5" a space stands before the sign,
        // so there is no field name, and the line yields three values: speed, = and 5.
        if (length == 0 || !rest.substr(length).starts_with('=')) {
            return "";
        }
        const std::string name(rest.substr(0, length));
        rest.remove_prefix(length + 1);
        return name;
    }

    Json TakeValue() {
        if (Take("[")) {
            return TakeList();
        }
        if (Take("{")) {
            return TakeRecord();
        }
        return Take("\"") ? TakeQuoted() : Interpret(TakeWord());
    }

private:
    Json TakeList() {
        Json list = Json::Array();
        // A list that is never closed still ends: at the end of the line TakeValue finds an empty
        // word and throws.
        while (!Take("]")) {
            list.Append(TakeValue());
        }
        return list;
    }

    Json TakeRecord() {
        Json record = Json::Object();
        while (!Take("}")) {
            const std::string name = TakeFieldName();
            if (name.empty()) {
                throw JsonError("expected name=value or }");
            }
            record.Set(name, TakeValue());
        }
        return record;
    }

    Json TakeQuoted() {
        std::string text;
        for (size_t at = 0; at < rest.size(); ++at) {
            if (rest[at] == '"') {
                rest.remove_prefix(at + 1);
                return text;
            }
            // The backslash is dropped and the character after it is kept as it stands, so \"
            // gives a quote and \n gives the letter n.
            at += rest[at] == '\\' && at + 1 < rest.size() ? 1 : 0;
            text += rest[at];
        }
        throw JsonError("a quotation is not closed");
    }

    // A colon inside a word, as in @Lamp:Lamp.Toggle, does not begin the spoken text.
    std::string_view TakeWord() {
        std::string_view word = rest.substr(0, rest.find_first_of(" \t,]}"));
        // A colon at the end of the word is left for Parse, since that one begins the spoken text:
        // "Anna: Hi" gives Anna, then the text Hi.
        word.remove_suffix(word.ends_with(':') ? 1 : 0);
        if (word.empty()) {
            throw JsonError("a value or a closing bracket is missing");
        }
        rest.remove_prefix(word.size());
        return word;
    }

    Json Interpret(std::string_view word) const {
        if (word.starts_with('$')) {
            return Json::Object({{"variable", std::string(word.substr(1))}});
        }
        // Constants are looked up before booleans and numbers, so a constant wins over a number
        // that is spelled the same.
        if (const auto constant = constants.find(word); constant != constants.end()) {
            return constant->second;
        }
        if (word == "true" || word == "false") {
            return word == "true";
        }
        if (const auto whole = ParseInt(word)) {
            return *whole;
        }
        // Only a word with a point is tried as a real number, so a name such as nan stays text.
        const auto real = word.find('.') == word.npos ? std::nullopt : ParseDouble(word);
        return real ? Json(*real) : Json(std::string(word));
    }

    std::string_view rest;
    const ScriptLine::Constants& constants;
};

void ReadSpokenPart(std::string_view spoken, Json& fields) {
    // The last arrow counts: "Go -> on -> Cellar" gives the text "Go -> on" and the target Cellar.
    if (const size_t at = spoken.rfind(arrow); at != spoken.npos) {
        fields.Set("targetBlock", Trim(spoken.substr(at + arrow.size())));
        spoken = spoken.substr(0, at);
    }
    // An arrow alone, as in "-> Cellar", sets a target and no text field at all.
    if (IsBlank(spoken)) {
        return;
    }
    Json& translations = fields.Set("text", Json::Array());
    for (const std::string& translation : Split(spoken, '|')) {
        translations.Append(Trim(translation));
    }
}

} // namespace

ScriptLine ScriptLine::Parse(std::string_view text, const Constants& constants) {
    ScriptLine line;
    Scanner scanner(text, constants);
    while (!scanner.AtEnd()) {
        // The arrow is only looked at, because ReadSpokenPart has to find it in the rest; the
        // colon is taken, as it belongs to neither part.
        if (scanner.Sees(arrow) || scanner.Take(":")) {
            ReadSpokenPart(scanner.Rest(), line.fields);
            break;
        }
        const std::string name = scanner.TakeFieldName();
        if (name.empty()) {
            line.values.push_back(scanner.TakeValue());
        } else {
            line.fields.Set(name, scanner.TakeValue());
        }
    }
    return line;
}

bool ScriptLine::Take(std::string_view word) {
    // A quoted first value matches too, as it is text like a bare word.
    const bool found = !values.empty() && values.front().IsText() && values.front().AsText() == word;
    if (found) {
        values.erase(values.begin());
    }
    return found;
}

std::string ScriptLine::TakeWord() {
    if (values.empty() || !values.front().IsText()) {
        throw JsonError("expected a name");
    }
    std::string word = values.front().AsText();
    values.erase(values.begin());
    return word;
}

} // namespace engine
