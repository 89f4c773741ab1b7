#include "engine/base/DateTime.hpp"
#include "engine/base/Text.hpp"
#include "engine/base/TimePattern.hpp"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> monthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

std::vector<TimePatternPiece> PiecesOf(std::string_view pattern) {
    if (pattern.empty() || pattern == "G") {
        pattern = "yyyy-MM-dd HH:mm:ss.fffffff";
    } else if (pattern == "o" || pattern == "O") {
        pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    } else if (pattern == "s") {
        pattern = "yyyy-MM-ddTHH:mm:ss";
    } else if (pattern == "d") {
        pattern = "yyyy-MM-dd";
    } else if (pattern == "T") {
        pattern = "HH:mm:ss.fffffff";
    }
    return SplitTimePattern(pattern, "yMdHhmsftzK");
}

/// Three letters of a name for "MMM" and "ddd", all of it for longer runs.
std::string_view Shortened(std::string_view name, std::size_t count) {
    return count == 3 ? name.substr(0, 3) : name;
}

std::string WriteZone(DateTime moment, char letter) {
    if (letter == 'K' && moment.Kind() != DateTimeKind::Local) {
        return moment.Kind() == DateTimeKind::Utc ? "Z" : "";
    }
    const bool utc = moment.Kind() == DateTimeKind::Utc;
    const TimeSpan offset = utc ? TimeSpan() : LocalZone::OffsetAt(moment.ToUniversalTime());
    return offset.ToString(offset < TimeSpan() ? "-hh:mm" : "+hh:mm");
}

std::string WritePiece(DateTime moment, TimePatternPiece piece) {
    if (piece.count == 0) {
        return std::string(1, piece.letter);
    }
    const auto number = [&](int value) { return PadLeft(ToText(value), piece.count, '0'); };
    const auto name = [&](const auto& names, auto index) {
        return std::string(Shortened(names[static_cast<std::size_t>(index)], piece.count));
    };
    switch (piece.letter) {
        case 'y':
            return number(piece.count <= 2 ? moment.Year() % 100 : moment.Year());
        case 'M':
            return piece.count <= 2 ? number(moment.Month()) : name(monthNames, moment.Month() - 1);
        case 'd':
            return piece.count <= 2 ? number(moment.Day()) : name(dayNames, moment.DayOfWeek());
        case 'H':
            return number(moment.Hour());
        case 'h':
            return number((moment.Hour() + 11) % 12 + 1);
        case 'm':
            return number(moment.Minute());
        case 's':
            return number(moment.Second());
        case 'f':
            return SecondDecimals(moment.Ticks(), piece.count);
        case 't':
            return std::string(moment.Hour() < 12 ? "AM" : "PM").substr(0, piece.count);
        default:
            return WriteZone(moment, piece.letter);
    }
}

/// Gathers the fields of a date from a text; one missing field spoils the whole.
class DateReader {
public:
    explicit DateReader(std::string_view text) : scanner(text) {}

    std::optional<DateTime> ReadAnyForm() {
        ReadDate();
        if (scanner.SkipAnyOf("T ")) {
            ReadTime();
        }
        ReadZone();
        return Result();
    }

    std::optional<DateTime> Read(std::string_view pattern) {
        for (const TimePatternPiece piece : PiecesOf(pattern)) {
            ReadPiece(piece);
        }
        return Result();
    }

private:
    void Require(bool found) { failed = failed || !found; }

    int Required(std::optional<int> value) {
        Require(value.has_value());
        return value.value_or(0);
    }

    void ReadDate() {
        const std::optional<int> leadingYear = scanner.Number(4, 4);
        if (leadingYear) {
            Require(scanner.SkipAnyOf("-/."));
        }
        month = Required(scanner.Number(1, 2));
        Require(scanner.SkipAnyOf("-/."));
        day = Required(scanner.Number(1, 2));
        if (!leadingYear) {
            Require(scanner.SkipAnyOf("-/."));
        }
        year = leadingYear ? *leadingYear : Required(scanner.Number(4, 4));
    }

    void ReadTime() {
        hour = Required(scanner.Number(1, 2));
        Require(scanner.Skip(":"));
        minute = Required(scanner.Number(1, 2));
        second = scanner.Skip(":") ? Required(scanner.Number(1, 2)) : 0;
        ticks = scanner.Skip(".") ? Required(scanner.Decimals()) : 0;
        scanner.SkipAnyOf(" ");
        ReadHalfOfDay();
        scanner.SkipAnyOf(" ");
    }

    bool ReadHalfOfDay() {
        const bool morning = scanner.Skip("AM");
        if (!morning && !scanner.Skip("PM")) {
            return false;
        }
        Require(hour <= 12 || !morning);
        hour = hour > 12 ? hour : hour % 12 + (morning ? 0 : 12);
        return true;
    }

    void ReadZone() {
        utc = scanner.Skip("Z");
        const bool behind = !utc && scanner.Skip("-");
        if (behind || (!utc && scanner.Skip("+"))) {
            const int hours = Required(scanner.Number(1, 2));
            scanner.Skip(":");
            const TimeSpan length(hours, scanner.Number(2, 2).value_or(0), 0);
            offset = behind ? -length : length;
        }
    }

    int ReadName(std::span<const std::string_view> names, std::size_t count) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (scanner.Skip(Shortened(names[i], count))) {
                return static_cast<int>(i);
            }
        }
        return Required(std::nullopt);
    }

    void ReadPiece(TimePatternPiece piece) {
        const auto number = [&] {
            return Required(scanner.Number(piece.count, std::max<std::size_t>(piece.count, 2)));
        };
        switch (piece.count == 0 ? '\0' : piece.letter) {
            case '\0':
                Require(scanner.Skip({&piece.letter, 1}));
                break;
            case 'y':
                year = number() + (piece.count <= 2 ? 2000 : 0);
                break;
            case 'M':
                month = piece.count <= 2 ? number() : ReadName(monthNames, piece.count) + 1;
                break;
            case 'd':
                if (piece.count <= 2) {
                    day = number();
                } else {
                    ReadName(dayNames, piece.count);
                }
                break;
            case 'H':
            case 'h':
                hour = number();
                break;
            case 'm':
                minute = number();
                break;
            case 's':
                second = number();
                break;
            case 'f':
                ticks = Required(scanner.Decimals());
                break;
            case 't':
                Require(ReadHalfOfDay());
                break;
            default:
                ReadZone();
        }
    }

    std::optional<DateTime> Result() const {
        const std::optional<DateTime> whole = DateTime::FromParts(year, month, day, hour, minute, second);
        if (failed || !scanner.AtEnd() || !whole) {
            return std::nullopt;
        }
        const DateTime moment = whole->AddTicks(ticks);
        if (offset) {
            // The minimum date means "never" wherever it was written.
            return moment == DateTime::MinValue() ? moment : (moment - *offset).ToLocalTime();
        }
        return utc ? moment.WithKind(DateTimeKind::Utc) : moment;
    }

    TimeScanner scanner;
    bool failed = false;
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;
    bool utc = false;
    std::optional<TimeSpan> offset;
};

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    return DateReader(trimmed).ReadAnyForm();
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return DateReader(text).Read(pattern);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const TimePatternPiece piece : PiecesOf(pattern)) {
        text += WritePiece(*this, piece);
    }
    return text;
}

} // namespace engine
