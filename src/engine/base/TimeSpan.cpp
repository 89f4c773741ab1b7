/*
 * Turns a length of time into text and back. Parse takes the sign and leaves the rest to
 * ScanLength, and whatever is left over makes the text invalid. ToString cuts its pattern into
 * pieces and has WritePiece write them from the length without its sign.
 */
#include "engine/base/TimeSpan.hpp"

#include "engine/base/Text.hpp"
#include "engine/base/TimePattern.hpp"

namespace engine {
namespace {

std::string WritePiece(TimeSpan length, TimePatternPiece piece) {
    if (piece.count == 0) {
        return std::string(1, piece.letter);
    }
    // Pads but never cuts, so a single "d" still writes 12 days as "12".
    const auto padded = [&](int value) { return PadLeft(ToText(value), piece.count, '0'); };
    switch (piece.letter) {
        case 'd':
            return padded(length.Days());
        case 'h':
            return padded(length.Hours());
        case 'm':
            return padded(length.Minutes());
        case 's':
            return padded(length.Seconds());
        default:
            return SecondDecimals(length.Ticks(), piece.count);
    }
}

std::optional<TimeSpan> ScanLength(TimeScanner& scanner) {
    // So many days are 3.456e18 ticks, which stays below the limit that TimeSpan::Of applies.
    constexpr int mostDays = 4'000'000;
    const std::optional<int> first = scanner.Number(1, 7);
    if (!first || *first > mostDays) {
        return std::nullopt;
    }
    if (scanner.AtEnd()) {
        return TimeSpan::FromDays(*first);
    }
    const bool hasDays = scanner.Skip(".");
    // The first number is days before a dot and hours before a colon: "1.02:03" is one day, two
    // hours and three minutes, "02:03" only the latter two.
    const std::optional<int> hours = hasDays ? scanner.Number(1, 2) : first;
    const std::optional<int> minutes = scanner.Skip(":") ? scanner.Number(1, 2) : std::nullopt;
    // Without its separator this part is 0, but a separator with no digits after it makes the
    // whole text invalid.
    const std::optional<int> seconds = scanner.Skip(":") ? scanner.Number(1, 2) : 0;
    const std::optional<int> ticks = scanner.Skip(".") ? scanner.Decimals() : 0;
    if (!hours || !minutes || !seconds || !ticks || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    return TimeSpan(hasDays ? *first : 0, *hours, *minutes, *seconds) + TimeSpan::FromTicks(*ticks);
}

} // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    TimeScanner scanner(trimmed);
    const bool negative = scanner.Skip("-");
    const std::optional<TimeSpan> length = ScanLength(scanner);
    if (!length || !scanner.AtEnd()) {
        return std::nullopt;
    }
    return negative ? -*length : *length;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "c") {
        // Builds the full pattern and calls itself once with it. The sign must go in as a literal
        // because the pieces are written from Duration(): minus 90 minutes makes "-hh:mm:ss" and
        // so "-01:30:00". A pattern given by the caller gets no sign.
        return ToString(Format("{0}{1}hh:mm:ss{2}", ticks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                               ticks % ticksPerSecond != 0 ? ".fffffff" : ""));
    }
    std::string text;
    for (const TimePatternPiece piece : SplitTimePattern(pattern, "dhmsf")) {
        text += WritePiece(Duration(), piece);
    }
    return text;
}

} // namespace engine
