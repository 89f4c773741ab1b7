#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale: saved games hold these forms.
//
// A pattern is a letter with an optional count ("D2" digits, "F1" decimals, "N0" grouped, "X4" hexadecimal)
// or a picture of the digits ("00", "0.#", "###,##0").
namespace engine {

std::string IntegerToText(std::int64_t value, std::string_view pattern = {});

template <std::integral T>
std::string ToText(T value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return IntegerToText(static_cast<std::int64_t>(value), pattern);
    }
}

/// Without a pattern, up to 7 significant digits.
std::string ToText(float value, std::string_view pattern = {});
/// Without a pattern, up to 15 significant digits.
std::string ToText(double value, std::string_view pattern = {});

// The parsers allow blanks around the value and refuse anything else, or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Halves go to the even neighbour: 0.5 gives 0, and 1.5 and 2.5 give 2.
double RoundHalfToEven(double value, int decimals = 0);

} // namespace engine
