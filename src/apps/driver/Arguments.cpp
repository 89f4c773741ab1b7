/*
 * Takes a script line apart word by word from the left. What is left never begins with a blank,
 * since the constructor and each taking trim it, and so an empty rest means the end of the line.
 */
#include "apps/driver/Arguments.hpp"

#include "engine/base/Text.hpp"

#include <cmath>
#include <utility>

namespace driver {

using engine::Format;

Arguments::Arguments(std::string_view line) : rest(engine::Trim(line)) {}

// Works on a copy, so that words which match only in part leave the line untouched. Whole words
// are compared: print does not match printer.
bool Arguments::Skip(std::string_view words) {
    std::string remaining = rest;
    for (const std::string& word : engine::Split(words, ' ')) {
        if (remaining.substr(0, remaining.find_first_of(engine::whiteSpace)) != word) {
            return false;
        }
        remaining = engine::TrimStart(remaining.substr(word.size()));
    }
    rest = remaining;
    return true;
}

std::string Arguments::Word(std::string_view what) {
    if (AtEnd()) {
        throw Failure(Format("expected {0}", what));
    }
    std::string word;
    bool quoted = false;
    std::size_t end = 0;
    // Quotes may open inside a word: name="a b" gives name=a b, and a bare pair gives an empty
    // word.
    for (; end < rest.size() && (quoted || !engine::IsBlank({&rest[end], 1})); ++end) {
        if (rest[end] == '"') {
            quoted = !quoted;
        } else {
            word += rest[end];
        }
    }
    if (quoted) {
        throw Failure("a quote is never closed");
    }
    rest = engine::TrimStart(rest.substr(end));
    return word;
}

float Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<float> number = engine::ParseFloat(word);
    // Infinity and not-a-number are refused too, even if they parse.
    if (!number || !std::isfinite(*number)) {
        throw Failure(Format("expected {0}, not \"{1}\"", what, word));
    }
    return *number;
}

std::string Arguments::Rest() {
    const bool quoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    const std::string all = std::exchange(rest, {});
    return quoted ? all.substr(1, all.size() - 2) : all;
}

void Arguments::RequireEnd() const {
    if (!AtEnd()) {
        throw Failure(Format("did not expect \"{0}\"", rest));
    }
}

} // namespace driver
