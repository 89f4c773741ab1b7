/*
 * Cuts date and time patterns into pieces for writing, and scans texts for the parsers.
 * TimeScanner keeps the unread rest as a view, so the scanned text must outlive it, and a read
 * shortens that view only when it succeeds.
 */
#include "engine/base/TimePattern.hpp"

#include "engine/base/Text.hpp"
#include "engine/base/TimeSpan.hpp"

namespace engine {
namespace {
constexpr std::size_t tickDecimals = 7;
}

std::vector<TimePatternPiece> SplitTimePattern(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<TimePatternPiece> pieces;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char letter = pattern[i];
        if (letter == '\'') {
            quoted = !quoted;
        } else if (letter == '\\' && i + 1 < pattern.size()) {
            // The count of 0 keeps an escaped letter out of a run: in "\mm" the first m is literal
            // and the second is a field of length 1.
            pieces.push_back({pattern[++i], 0});
        } else if (quoted || fieldLetters.find(letter) == std::string_view::npos) {
            pieces.push_back({letter, 0});
        } else if (!pieces.empty() && pieces.back().count > 0 && pieces.back().letter == letter) {
            ++pieces.back().count;
        } else {
            pieces.push_back({letter, 1});
        }
    }
    return pieces;
}

std::string SecondDecimals(std::int64_t ticks, std::size_t count) {
    // 1.05 seconds leave 500'000 ticks, padded to "0500000", so a count of 2 gives "05".
    return ToText(ticks % TimeSpan::ticksPerSecond, "D7").substr(0, count);
}

bool TimeScanner::Skip(std::string_view word) {
    const std::string_view next = rest.substr(0, word.size());
    if (next != word && !EqualsIgnoringCase(next, word)) {
        return false;
    }
    rest.remove_prefix(next.size());
    return true;
}

bool TimeScanner::SkipAnyOf(std::string_view characters) {
    const std::size_t count = std::min(rest.find_first_not_of(characters), rest.size());
    rest.remove_prefix(count);
    return count > 0;
}

std::optional<int> TimeScanner::Number(std::size_t leastDigits, std::size_t mostDigits) {
    // Digits beyond the most allowed stay unread for the next call.
    const std::string_view digits = Digits().substr(0, mostDigits);
    if (digits.size() < leastDigits) {
        return std::nullopt;
    }
    rest.remove_prefix(digits.size());
    return ParseInt(digits);
}

std::optional<int> TimeScanner::Decimals() {
    const std::string_view digits = Digits();
    if (digits.empty()) {
        return std::nullopt;
    }
    rest.remove_prefix(digits.size());
    // Padding on the right turns decimals into ticks: "5" becomes 5'000'000. Digits after the
    // seventh are consumed but dropped, so they do not stand in the way of AtEnd.
    return ParseInt(PadRight(digits.substr(0, tickDecimals), tickDecimals, '0'));
}

std::string_view TimeScanner::Digits() const {
    return rest.substr(0, rest.find_first_not_of("0123456789"));
}

} // namespace engine
