#pragma once

#include "engine/base/Numbers.hpp"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8.
namespace engine {

enum class EmptyParts { Keep, Remove };

inline constexpr std::string_view whiteSpace = " \t\r\n\f\v";

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::string Trim(std::string_view text, std::string_view characters = whiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = whiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = whiteSpace);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, std::size_t width, char filler = ' ');
std::string PadRight(std::string_view text, std::size_t width, char filler = ' ');
bool Contains(std::string_view text, std::string_view part);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// At most so many bytes of the text, cut between characters and then marked with an ellipsis.
std::string Shortened(std::string_view text, std::size_t bytes);
/// The text for a log line: a longer one is cut after so many bytes, between characters, and says how long it
/// was, since whoever answers a request may send megabytes.
std::string Excerpt(std::string_view text, std::size_t bytes = 200);

// Case covers the Latin-1 and basic Cyrillic letters, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
std::string EncodeUtf8(char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);

/// Any text, number, enumeration (as its number) or value with a `ToString`, in the given pattern.
template <class T>
std::string FormatValue(const T& value, std::string_view pattern = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        return IntegerToText(static_cast<std::int64_t>(value), pattern);
    } else {
        return ToText(value, pattern);
    }
}

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& value : values) {
        joined += gap;
        joined += FormatValue(value);
        gap = separator;
    }
    return joined;
}

/// Writes one argument of `Format` in the pattern that its placeholder asks for.
using FormatArgument = std::function<std::string(std::string_view pattern)>;

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills placeholders such as "{0}", "{1:D2}" and "{2,5}"; "{{" and "}}" give braces. The format may be an
/// authored text, so a placeholder without an argument is left as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments = {
        [&args](std::string_view pattern) { return FormatValue(args, pattern); }...};
    return FormatArguments(format, {arguments.begin(), arguments.size()});
}

} // namespace engine
