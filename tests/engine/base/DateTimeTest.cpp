/*
 * Checks the calendar arithmetic, parsing and formatting of DateTime and TimeSpan. The DateTimes
 * fixture pins the local zone around each of its tests, because a text with an offset is turned
 * into local time and would otherwise compare differently from machine to machine. The TimeSpans
 * test depends on no zone and runs without the fixture.
 */
#include "engine/base/DateTime.hpp"

#include <gtest/gtest.h>

namespace engine {

class DateTimes : public testing::Test {
    void SetUp() override { LocalZone::Fix(TimeSpan(-3, -30, 0)); }
    void TearDown() override { LocalZone::Fix(std::nullopt); }
};

TEST_F(DateTimes, FollowTheCalendarAndStopAtItsEnds) {
    // Ticks are steps of 100 ns from 0001-01-01: 719162 days of 864'000'000'000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 3, 2).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // February 2024 has no 31st, so the day falls back to the 29th while the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime().AddDays(1e30).ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST_F(DateTimes, TheRoundTripFormKeepsTicksAndKind) {
    for (const char* text : {"0001-01-01T00:00:00.0000000", "2024-03-05T14:00:00.1234567Z",
                             "2024-03-05T14:00:00.0000001-03:30"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString("o"), text);
        EXPECT_EQ(DateTime::ParseExact(text, "o").value().ToString("o"), text);
    }
    // 14:00 at +02:00 is 12:00 UTC, which is 08:30 in the fixed zone of -03:30.
    EXPECT_EQ(DateTime::Parse("2024-03-05T14:00:00+02:00"), DateTime(2024, 3, 5, 8, 30));
}

TEST_F(DateTimes, ParsingIsLenientAboutFormButNotAboutSense) {
    const DateTime expected(2024, 3, 5, 14, 7);
    for (const char* text : {"2024-03-05 14:07", " 2024/3/5 14:07:00.0 ", "03/05/2024 2:07 PM"}) {
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    }
    for (const char* text : {"", "soon", "2024-02-30", "2024-03-05 24:00", "2024-03-05 14:07 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::ParseExact("20240305", "yyyyMMdd"), expected.Date());
    // The pattern wants two digits for the day and the month, and this text has one for each.
    EXPECT_FALSE(DateTime::ParseExact("5/3/2024", "dd/MM/yyyy"));
    EXPECT_EQ(expected.ToString("ddd, MMMM d 'at' h:mm tt"), "Tue, March 5 at 2:07 PM");
}

TEST(TimeSpans, ReadWhatTheyWrite) {
    for (const char* text : {"00:00:00", "-1.02:03:04", "23:59:59.0000001"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    // 125.5 seconds are 2 minutes and 5.5 seconds; the half is cut off, not rounded up.
    EXPECT_EQ(TimeSpan::FromSeconds(125.5).ToString("mm\\:ss"), "02:05");
    EXPECT_FALSE(TimeSpan::Parse("00:60"));
}

} // namespace engine
