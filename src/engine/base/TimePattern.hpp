#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One piece of a date or time pattern: a run of one field letter ("yyyy"), or one literal character.
struct TimePatternPiece {
    char letter = 0;
    /// How often the letter is repeated; 0 for a literal.
    std::size_t count = 0;
};

/// Cuts a pattern at the given field letters. Quotes and a backslash make a letter literal.
std::vector<TimePatternPiece> SplitTimePattern(std::string_view pattern, std::string_view fieldLetters);

/// The first `count` decimals of the second that the ticks end in.
std::string SecondDecimals(std::int64_t ticks, std::size_t count);

/// Reads a text from left to right for the date and time parsers. A failed read consumes nothing.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    /// Consumes the word if it comes next, in any case.
    bool Skip(std::string_view word);
    bool SkipAnyOf(std::string_view characters);
    std::optional<int> Number(std::size_t leastDigits, std::size_t mostDigits);
    /// The decimals of a second, as ticks.
    std::optional<int> Decimals();

private:
    std::string_view Digits() const;

    std::string_view rest;
};

} // namespace engine
