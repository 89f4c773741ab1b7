/*
 * Turns numbers into text and back. A patterned real is cut into decimal digits by DigitsOf, an
 * integer straight from its plain text; LayOut then reads the pattern, rounds the digits and puts
 * the pieces together. Hexadecimal and numbers without a pattern skip those steps. Number parsing
 * goes through ParseNumber, and the pattern code itself uses ParseInt for counts and exponents.
 */
#include "engine/base/Numbers.hpp"

#include "engine/base/Text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// A float widened to double shows noise: 0.1f is 0.100000001490116, which seven digits cut back to
// 0.1.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

/// How a pattern wants a number laid out.
struct Layout {
    std::size_t leastWholeDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

/// A number as decimal digits on both sides of the point, so that rounding sees what a reader would see.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string decimals;
};

// Gives nothing when the pattern is not a known letter with a count from 0 to 99, and it is then
// read as a picture. Without a count, F and N take 2 decimals and D takes 1 digit. The pattern
// must not be empty.
std::optional<Layout> LetterLayout(std::string_view pattern) {
    const std::optional<int> given = ParseInt(pattern.substr(1));
    if (pattern.size() > 1 && (!given || *given < 0 || *given > 99)) {
        return std::nullopt;
    }
    const auto decimals = static_cast<std::size_t>(given.value_or(2));
    switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
        case 'D':
            return Layout{.leastWholeDigits = static_cast<std::size_t>(std::max(1, given.value_or(1)))};
        case 'F':
            return Layout{.leastDecimals = decimals, .mostDecimals = decimals};
        case 'N':
            return Layout{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        default:
            return std::nullopt;
    }
}

// Each 0 is a digit that must show. "0.#" asks for at least 1 whole digit and 0 to 1 decimals;
// text around the places becomes prefix and suffix.
Layout PictureLayout(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t last = pattern.find_last_of("0#");
    if (last == std::string_view::npos) {
        return {};
    }
    const std::string_view picture = pattern.substr(first, last - first + 1);
    const std::size_t point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? "" : picture.substr(point + 1);
    return {.leastWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .mostDecimals = decimals.size(),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(last + 1)};
}

// Prints in scientific form, then moves the point by the exponent: with 7 digits 1234.5 is
// 1.234500e+03, so 4 digits go before the point, giving 1234 and 500.
Digits DigitsOf(double value, int significant) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    std::string all = Replace(scientific.substr(0, mark), ".", "");
    const int wholeCount = ParseInt(scientific.substr(mark + 1)).value_or(0) + 1;
    // Below 1 the whole part stays empty: 0.05 has exponent -2, so one zero goes before the 5.
    if (wholeCount <= 0) {
        return {value < 0, "", std::string(static_cast<std::size_t>(-wholeCount), '0') + all};
    }
    const auto point = static_cast<std::size_t>(wholeCount);
    all.resize(std::max(all.size(), point), '0');
    return {value < 0, all.substr(0, point), all.substr(point)};
}

/// Displayed numbers round their halves away from zero.
void RoundDigits(Digits& digits, std::size_t decimals) {
    // Read before the resize drops this digit. The carry then runs leftwards through both parts:
    // 2.995 to 2 decimals turns 99 into 00 and 2 into 3.
    bool carry = digits.decimals.size() > decimals && digits.decimals[decimals] >= '5';
    digits.decimals.resize(decimals, '0');
    for (std::string* part : {&digits.decimals, &digits.whole}) {
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    // A carry is left over after nothing but nines, or an empty whole part: 9.5 becomes 10, and
    // 0.5 becomes 1.
    if (carry) {
        digits.whole.insert(0, "1");
    }
}

std::string LayOut(Digits digits, std::string_view pattern) {
    const Layout layout = LetterLayout(pattern).value_or(PictureLayout(pattern));
    RoundDigits(digits, layout.mostDecimals);
    // Stripped to bare digits, so that the layout alone decides which zeros show.
    digits.whole.erase(0, digits.whole.find_first_not_of('0'));
    digits.decimals.erase(digits.decimals.find_last_not_of('0') + 1);
    // Judged after rounding, so that -0.04 with F1 gives 0.0 without a minus.
    const bool zero = digits.whole.empty() && digits.decimals.empty();

    std::string text = PadLeft(digits.whole, layout.leastWholeDigits, '0');
    // Works from the right, so the positions still to come stay valid: 1234567, 1234,567,
    // 1,234,567.
    for (std::size_t end = text.size(); layout.grouped && end > 3; end -= 3) {
        text.insert(end - 3, ",");
    }
    const std::string decimals = PadRight(digits.decimals, layout.leastDecimals, '0');
    if (!decimals.empty()) {
        text += "." + decimals;
    }
    return fmt::format("{}{}{}{}", digits.negative && !zero ? "-" : "", layout.prefix, text, layout.suffix);
}

std::string RealToText(double value, std::string_view pattern, int significant) {
    // NaN and the infinities have no exponent for DigitsOf to split at, so they are answered
    // first, whatever the pattern.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (pattern.empty()) {
        return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
    }
    return LayOut(DigitsOf(value, significant), pattern);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars refuses a leading plus, so it is skipped, except in "+-5", which would otherwise
    // pass as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    T value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    // The whole text must be used up: "12a" stops at the a and is refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string IntegerToText(std::int64_t value, std::string_view pattern) {
    std::string plain = std::to_string(value);
    if (pattern.empty()) {
        return plain;
    }
    if (pattern[0] == 'X' || pattern[0] == 'x') {
        const int width = std::clamp(ParseInt(pattern.substr(1)).value_or(1), 1, 99);
        // A negative value shows its 64-bit two's complement, so -1 gives sixteen f digits.
        const std::string hexadecimal = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
        return pattern[0] == 'X' ? ToUpper(hexadecimal) : hexadecimal;
    }
    // The sign is cut from the text because negating the lowest 64-bit value would overflow.
    return LayOut({value < 0, plain.substr(value < 0 ? 1 : 0), ""}, pattern);
}

std::string ToText(float value, std::string_view pattern) {
    return RealToText(value, pattern, floatDigits);
}

std::string ToText(double value, std::string_view pattern) {
    return RealToText(value, pattern, doubleDigits);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default half to even: 0.25 to 1 decimal goes
    // 2.5, 2, 0.2.
    return std::nearbyint(value * scale) / scale;
}

} // namespace engine
