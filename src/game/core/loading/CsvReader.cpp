/*
 * Parses comma-separated text in one pass, without going back. The helpers share a view of the
 * unread rest and shorten it as they read, so the order of their calls decides what each one sees.
 */
#include "game/core/loading/CsvReader.hpp"

#include "engine/base/Text.hpp"

namespace trovelle::CsvReader {
namespace {

// Each of these takes what it reads off the front of the text.

bool Skip(std::string_view& text, char letter) {
    const bool found = text.starts_with(letter);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view ReadUpTo(std::string_view& text, std::string_view stops) {
    // With no stop left, the search gives npos and the part is the whole rest.
    const std::string_view part = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(part.size());
    return part;
}

/// From just after the opening quote.
std::string ReadQuoted(std::string_view& text) {
    std::string quoted(ReadUpTo(text, "\""));
    // The first Skip takes a quote and the second one right behind it; only such a pair goes on,
    // as one quote. A missing closing quote ends the field with the text.
    while (Skip(text, '"') && Skip(text, '"')) {
        quoted.append("\"").append(ReadUpTo(text, "\""));
    }
    return quoted;
}

std::string ReadField(std::string_view& text) {
    constexpr std::string_view stops = "\",\r\n";
    std::string field(ReadUpTo(text, stops));
    while (Skip(text, '"')) {
        field += ReadQuoted(text);
        field += ReadUpTo(text, stops);
    }
    return field;
}

} // namespace

std::vector<std::vector<std::string>> Parse(std::string_view source) {
    std::vector<std::vector<std::string>> rows;
    while (!engine::IsBlank(source)) {
        std::vector<std::string>& row = rows.emplace_back();
        do {
            // A comma promises another field, so "a," gives "a" and an empty one.
            row.push_back(ReadField(source));
        } while (Skip(source, ','));
        // The search gives npos when nothing is left, and a prefix longer than the view may not be
        // removed.
        source.remove_prefix(std::min(source.find_first_not_of(engine::whiteSpace), source.size()));
    }
    return rows;
}

} // namespace trovelle::CsvReader
