/*
 * Checks the rules that decide when and whether story content is available: calendar windows,
 * conditions on saved variables, random blocks, hour intervals, and the registries that tie kinds
 * to classes. Most of the inputs are small JSON documents read into the rule types, as game
 * content would be. Several results depend on the test clock, which starts at 10:00 on 2 March
 * 2026, and the random blocks also depend on what earlier blocks left in the preferences.
 */
#include <gmock/gmock.h>

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/narrative/catalogue/KindRegistries.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/dates/NDateModifierReference.hpp"
#include "game/narrative/state/ZeltRandom.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(NDateModifier, HoldsInsideItsWindows) {
    struct Case {
        std::string group;
        std::string inside;
        std::string outside;
    };
    // Numbering differs between single values and ranges (mode 1). A single month 0 is January and
    // a single weekday 6 is Sunday, but in a range Sunday is 0, so [5, 1] runs from Friday to
    // Monday. Ranges may wrap: hours 22 to 2 last until 02:59. Date windows ignore their years and
    // may cross New Year. Flags within one group must hold together, so 10:00 in March fails on
    // the hour.
    const Case cases[] = {
        {R"("lapseFlags": "Month", "internalMonth": {"lapse": [0]})", "2026-01-31", "2026-02-01"},
        {R"("lapseFlags": "Month", "internalMonth": {"mode": 1, "lapse": [11, 2]})", "2026-02-28",
         "2026-03-01"},
        {R"("lapseFlags": "MonthDay", "internalMonthDay": {"mode": 1, "lapse": [25, 5]})", "2026-04-05",
         "2026-04-06"},
        {R"("lapseFlags": "WeekDay", "internalWeekDay": {"lapse": [6]})", "2026-03-01", "2026-02-28"},
        {R"("lapseFlags": "WeekDay", "internalWeekDay": {"mode": 1, "lapse": [5, 1]})", "2026-03-02",
         "2026-03-03"},
        {R"("lapseFlags": "Hour", "internalHour": {"mode": 1, "lapse": [22, 2]})", "2026-03-02 02:59",
         "2026-03-02 03:00"},
        {R"("lapseFlags": "Date", "internalDate": {"fromDate": "2001-12-20", "toDate": "2001-01-06"})",
         "2027-01-01", "2027-01-07"},
        {R"("lapseFlags": "Event", "internalDaysEvent": {"waitDays": 2})", "0001-01-06", "0001-01-07"},
        {R"("lapseFlags": ["Month", "Hour"], "internalMonth": {"lapse": [2]}, "internalHour": {"lapse": [9]})",
         "2026-03-02 09:30", "2026-03-02 10:00"},
    };
    for (const auto& [group, inside, outside] : cases) {
        const auto rule = *engine::FromJson<NDateModifier>(R"({"groups": [{)" + group + "}]}");
        EXPECT_TRUE(rule.TimeInRange(*DateTime::Parse(inside))) << group;
        EXPECT_FALSE(rule.TimeInRange(*DateTime::Parse(outside))) << group;
    }
    // A rule without groups sets no limit and holds even at the default date.
    EXPECT_TRUE(NDateModifier().TimeInRange(DateTime()));
}

TEST(NDateModifier, FindsItsNextMomentAndItsEnds) {
    const auto rule = [](const std::string& groups) {
        return *engine::FromJson<NDateModifier>(R"({"groups": [)" + groups + "]}");
    };
    const DateTime asked(2026, 3, 31, 10, 30);
    // Asked at 10:30 on 31 March, the search looks to later days and to the next full hour, so the
    // empty group gives 11:00 on 1 April. An Hour group of 8 and 9 gives back the asked moment,
    // which yields to a real answer from another group. Flags 6 join month and day: 5 March has
    // passed, so it moves to 2027, while 5 June is still ahead.
    const std::pair<std::string, DateTime> nearest[] = {
        {"{}", DateTime(2026, 4, 1, 11)},
        {R"({"lapseFlags": "Hour", "internalHour": {"lapse": [8, 9]}})", asked},
        {R"({"lapseFlags": "Hour", "internalHour": {"lapse": [8]}}, {})", DateTime(2026, 4, 1, 11)},
        {R"({"lapseFlags": "WeekDay", "internalWeekDay": {"mode": 1, "lapse": [0, 1]}})",
         DateTime(2026, 4, 5, 11)},
        {R"({"lapseFlags": 6, "internalMonth": {"lapse": [2]}, "internalMonthDay": {"lapse": [5]}})",
         DateTime(2027, 3, 5, 11)},
        {R"({"lapseFlags": 6, "internalMonth": {"lapse": [5]}, "internalMonthDay": {"lapse": [5]}})",
         DateTime(2026, 6, 5, 11)},
    };
    for (const auto& [groups, expected] : nearest) {
        EXPECT_EQ(rule(groups).TimeRemaining(asked).ToString(), expected.ToString()) << groups;
    }

    const auto seasons =
        rule(R"({"lapseFlags": "Date", "internalDate": {"fromDate": "2004-02-01", "toDate": "2004-02-29"}},
                                 {"lapseFlags": "Date", "internalDate": {"fromDate": "2001-06-01", "toDate": "2001-06-09"}})");
    // The earliest start counts within the current year, even though 1 February already lies
    // behind the clock.
    EXPECT_EQ(seasons.GetStartDate(), DateTime(2026, 2, 1));
    // February's end has passed on 2 March, so June's comes next; an end reaches to the last
    // second of its day.
    EXPECT_EQ(seasons.FindNearestEndDate(), DateTime(2026, 6, 9, 23, 59, 59));
    // The 29 February of the leap year 2004 becomes 28 February in 2027.
    EXPECT_EQ(seasons.FindLatestEndDate(), DateTime(2027, 2, 28, 23, 59, 59));
}

TEST(NDateModifierReference, SideConditionsCountOnlyWhenSwitchedOn) {
    NDateModifierReference reference;
    reference.conditions.groups = {{NDateConditionsFlags::Boolean, {"Snow", true}}};
    EXPECT_TRUE(reference.CompareCondition("Snow", true));
    EXPECT_FALSE(reference.CompareCondition("Snow", false));
    EXPECT_FALSE(reference.CompareCondition("snow", true));
    // A group with no flags asks for nothing, and one group that holds is enough, so "Rain" now
    // passes although the first group names "Snow".
    reference.conditions.groups.emplace_back();
    EXPECT_TRUE(reference.CompareCondition("Rain", false));
}

// The text keeps the range to the second. When one end is missing or unreadable, the whole range
// falls back to the default instead of keeping the good half.
TEST(NDateRange, SurvivesItsTextAndForgivesJunk) {
    const NDateRange range(DateTime(2026, 3, 2, 10, 0, 1), DateTime(2026, 4, 1));
    EXPECT_EQ(NDateRange::FromString(range.ToString()), range);
    EXPECT_EQ(NDateRange::FromString("start: 2026-03-02"), NDateRange::Default());
    EXPECT_EQ(NDateRange::FromString("start: x, end: y"), NDateRange::Default());
}

TEST(NActivitySMVariable, ComparesByTypeAndFailsOnWhatItCannotRead) {
    using enum VariableCompareOperator;
    SaveManager::SetPersistentVariable("User:Zone", 10);
    // The saved 10 is compared as a number: as text, "10" would sort before "9". Whatever cannot
    // be read or found makes the condition false, even for NotEquals, as do "ten", the unknown
    // variable and a number set against a version. "1" does not count as a version, or a version
    // at most 0.0.0 would be less than it.
    const std::pair<NActivitySMVariable, bool> cases[] = {
        {{.variableGUID = "User:Zone", .compareOperator = GreaterThan, .comparedValue = "9"}, true},
        {{.variableGUID = "User:Zone", .compareOperator = LessThan, .comparedValue = "10"}, false},
        {{.variableGUID = "User:Zone", .compareOperator = NotEquals, .comparedValue = "ten"}, false},
        {{.variableGUID = "User:None", .compareOperator = NotEquals, .comparedValue = "1"}, false},
        {{.variableGUID = "User:GameVersion", .compareOperator = LessThan, .comparedValue = "1"}, false},
        {{.variableGUID = "User:GameVersion", .compareOperator = LessThanOrEquals, .comparedValue = "0.0.0"},
         true},
        {{"User:Zone", NotEquals, NActivitySMVariableComparisonMode::Variable, "User:GameVersion"}, false},
    };
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(condition.Validate(), holds) << engine::ToJson(condition);
    }
}

TEST(ZeltRandom, ReplaysItsDrawsUntilTheSeedRunsOut) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    ZeltRandom::Block first("Test", hour);
    EXPECT_TRUE(first.RegenerationDateReached());
    first.Next();
    first.Range(0, 5);
    const double third = first.Value();
    // Next, Range and Value take one step each, whatever they return, which is why three calls
    // leave lastStep at 3.
    EXPECT_THAT(engine::Preferences::GetString("RandomBlock_Test"),
                testing::EndsWith(R"(,"lastStep":3,"lastRegenerationDate":"2026-03-02 10:00:00.0000000"})"));

    ZeltRandom::Block again("Test", hour);
    // The second block picks up the saved seed; skipping two steps puts its next draw on the first
    // block's third.
    again.SetSeedStep(2);
    EXPECT_EQ(again.Value(), third);
    // A step from a stranger's save is no reason to draw for ever.
    for (const int step : {std::numeric_limits<int>::max(), -5}) {
        ZeltRandom::Block spoilt("Test", hour);
        spoilt.SetSeedStep(step);
        EXPECT_EQ(spoilt.LastStep(), 0);
    }

    // The jumps go to 11:00 and then back to 10:00. The second time, the saved regeneration date
    // lies ahead of the clock, and that too calls for a new seed; otherwise a clock set back would
    // freeze the draws.
    for (const TimeSpan jump : {hour, -hour}) {
        engine::Clock::Shift(jump);
        const ZeltRandom::Block later("Test", hour);
        EXPECT_NE(later.Seed(), first.Seed());
        EXPECT_TRUE(later.RegenerationDateReached());
    }
}

TEST(NTimeInterval, JoinsAndSplitsRuns) {
    NTimeInterval interval{{{8, 9}, {11, 11}}};
    // Adding hour 10 bridges the gap and makes a single run from 8 to 11; removing 9 then cuts it
    // into 8 to 8 and 10 to 11. The end hour counts in full, so 11:59 is inside.
    interval.SetBlockState(10, true);
    interval.SetBlockState(9, false);
    EXPECT_EQ(engine::ToJson(interval), R"({"intervals":[{"start":8,"end":8},{"start":10,"end":11}]})");
    EXPECT_TRUE(interval.TimeInRange(DateTime(2026, 3, 2, 11, 59)));
    EXPECT_FALSE(interval.TimeInRange(DateTime(2026, 3, 2, 9, 30)));
}

TEST(NActivityDatabase, ReadsIdsFromNamesAndFindsFreeNames) {
    // The id is the number at the front of the name, leading zeros dropped; without one the result
    // is -1.
    EXPECT_EQ(NSceneData::GetIdFromSceneName("012_Park"), 12);
    EXPECT_EQ(NSceneData::GetIdFromSceneName("Park_12"), -1);
    // A taken name gets one more than the highest number in use, 3 + 1 here, while a free name is
    // returned as it is.
    EXPECT_EQ(NActivityDatabase::ValidateName("Shelf", {"Shelf", "Shelf (3)"}), "Shelf (4)");
    EXPECT_EQ(NActivityDatabase::ValidateName("Shelf", {"Sofa (2)"}), "Shelf");
}

TEST(KindRegistries, EveryKindHasAClassOfItsOwn) {
    for (const NActivityType kind : engine::EnumValues<NActivityType>()) {
        const auto* dataClass = NActivityUtility::GetRequiredActivityInfoByType(kind).SystemType;
        // Going from kind to class and back must return to the same kind, which fails if two kinds
        // share a class.
        EXPECT_EQ(NActivityUtility::GetActivityTypeFromSystemType(dataClass->Id()), kind);
    }
    EXPECT_FALSE(NActivityUtility::GetActivityTypeFromSystemType(typeid(NActivityData)));
    EXPECT_EQ(NSceneUtility::GetRequiredSceneInfoByType(NSceneType::Basic).SystemType->Name(),
              "NBasicSceneData");
}

} // namespace
} // namespace trovelle
