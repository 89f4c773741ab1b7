/*
 * Cuts, pads, formats and changes the case of UTF-8 text. Changes of case and padding go through
 * TakeCodePoint, so they deal in code points, while splitting, trimming and searching work on
 * bytes. Replace is a Split that is joined again. FormatArguments hands the inside of a pair of
 * braces to FillPlaceholder, which in turn uses Split and the padding functions.
 */
#include "engine/base/Text.hpp"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t caseDistance = 0x20;

// In all three ranges the small letter lies exactly 0x20 higher, which ToLower and ToUpper rely
// on. The multiplication sign sits among the Latin-1 capitals but has no small form.
bool IsCapital(char32_t c) {
    const bool latin1 = c >= U'À' && c <= U'Þ' && c != U'×';
    return (c >= 'A' && c <= 'Z') || latin1 || (c >= U'А' && c <= U'Я');
}

bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// Takes the first code point off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    // Indexed by length. A code below its entry was written with more bytes than it needs and is
    // refused, so C0 80 does not pass for a zero.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::string_view bytes = text;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // Only the lead byte is taken until the whole sequence has proved good. After a bad one the
    // next call resumes at the very next byte, so no good character is swallowed.
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The ones at the top of the lead byte give the length: C3 starts with two. A stray
    // continuation byte starts with one and is refused.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > bytes.size()) {
        return replacementCharacter;
    }
    // For the bytes C3 A9 the mask 1F leaves 3, and the loop then makes 3 << 6 | 29, which is E9,
    // the letter é.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    if (code < leastOfLength[length] || !IsScalarValue(code)) {
        return replacementCharacter;
    }
    text.remove_prefix(length - 1);
    return code;
}

/// `inside` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::span<const FormatArgument> arguments) {
    // Limits the padding that an authored format can ask for, and keeps the negation of the width
    // within int.
    constexpr int widest = 1000;
    const std::size_t colon = inside.find(':');
    const std::vector<std::string> head = Split(inside.substr(0, colon), ',');
    const std::optional<int> index = ParseInt(head[0]);
    // A negative index becomes a huge size_t in the cast and fails the same test as one that is
    // too large.
    if (!index || static_cast<std::size_t>(*index) >= arguments.size()) {
        return std::nullopt;
    }
    const std::string_view pattern = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
    const std::string text = arguments[static_cast<std::size_t>(*index)](pattern);
    // A width that is no number counts as 0 and pads nothing. A negative one, as in "{0,-5}", puts
    // the text on the left and the padding after it.
    const int width = head.size() > 1 ? std::clamp(ParseInt(head[1]).value_or(0), -widest, widest) : 0;
    return width < 0 ? PadRight(text, static_cast<std::size_t>(-width))
                     : PadLeft(text, static_cast<std::size_t>(width));
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at once without moving forward, so the whole text is
        // taken as one part.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            // With Keep there is at least one part, even for empty text, which is why
            // FillPlaceholder may take head[0].
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When no other character is found the position is npos, and the min turns that into an empty
    // rest.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // When no other character is found, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, std::size_t width, char filler) {
    // The min keeps the unsigned subtraction from wrapping when the text is already as wide; it is
    // then returned whole.
    return std::string(width - std::min(width, CountCodePoints(text)), filler).append(text);
}

std::string PadRight(std::string_view text, std::size_t width, char filler) {
    return std::string(text).append(width - std::min(width, CountCodePoints(text)), filler);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(whiteSpace) == std::string_view::npos;
}

std::string Shortened(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return std::string(text);
    }
    std::size_t cut = bytes;
    constexpr unsigned char continuationMask = 0xC0;
    constexpr unsigned char continuation = 0x80;
    // text[cut] is the first byte to be dropped, and it exists because the text is longer than the
    // limit. Cutting "aé" at 2 lands on the second byte of é, so the cut steps back to 1 and gives
    // "a…".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & continuationMask) == continuation) {
        --cut;
    }
    return fmt::format("{}…", text.substr(0, cut));
}

std::string Excerpt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return std::string(text);
    }
    return fmt::format("{} ({} bytes)", Shortened(text, bytes), text.size());
}

std::string ToLower(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) {
        code += IsCapital(code) ? caseDistance : 0;
    }
    return EncodeUtf8(codes);
}

std::string ToUpper(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) {
        // Asks whether there is a capital 0x20 lower. Codes below 0x20 wrap to huge values, which
        // IsCapital refuses.
        code -= IsCapital(code - caseDistance) ? caseDistance : 0;
    }
    return EncodeUtf8(codes);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes += TakeCodePoint(text);
    }
    return codes;
}

std::string EncodeUtf8(char32_t codePoint) {
    const char32_t code = IsScalarValue(codePoint) ? codePoint : replacementCharacter;
    if (code < 0x80) {
        return std::string(1, static_cast<char>(code));
    }
    const int followers = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // After the shift, the low byte starts with as many ones as the sequence has bytes: FF80 >> 1
    // ends in C0. For é, E9 >> 6 adds 3, so the bytes are C3 A9.
    std::string bytes(1, static_cast<char>(0xFF80u >> followers | code >> (6 * followers)));
    for (int i = followers - 1; i >= 0; --i) {
        bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) {
        text += EncodeUtf8(code);
    }
    return text;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        TakeCodePoint(text);
    }
    return count;
}

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        const bool escaped = format.starts_with("{{") || format.starts_with("}}");
        if (!escaped && close != std::string_view::npos) {
            if (const auto filled = FillPlaceholder(format.substr(1, close - 1), arguments)) {
                // The filled text is not scanned again, so braces inside an argument stay as they
                // are.
                text += *filled;
                format.remove_prefix(close + 1);
                continue;
            }
        }
        // For a placeholder that could not be filled, only its brace is copied here and the rest
        // follows as plain text. An escaped pair gives one brace, so "{{0}}" becomes "{0}".
        text += format[0];
        format.remove_prefix(escaped ? 2 : 1);
    }
    return text;
}

} // namespace engine
