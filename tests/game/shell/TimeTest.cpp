/*
 * Checks the game's clock, the tasks and timers that run on it, the division of the day and the
 * texts for remaining time. The test clock starts at ten in the morning on 2 March 2026, and the
 * expected dates are reckoned from there. Shifting the game's date and letting time pass are kept
 * apart, because scheduled tasks follow the second and not the first.
 */
#include <gtest/gtest.h>

#include "engine/device/Preferences.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/TimeConfiguration.hpp"
#include "game/shell/time/TimeTravelerController.hpp"
#include "game/shell/time/TimersManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Counts how often it is called. Callbacks made by separate calls of Counting on one object are
// treated as equal, which is how a test removes or looks up a timer it set earlier.
struct Counter : engine::Object {
    void Count() { ++calls; }
    Callback<> Counting() { return {this, &Counter::Count}; }

    int calls = 0;
};

TEST(NTimeManager, FollowsSnapshotAndOffset) {
    // A day and 15 hours after ten on 2 March is one in the morning on the 4th. Today still
    // answers the 3rd, so the day does not change at midnight.
    NTimeManager::OverwriteCurrentTime(TimeSpan(1, 15, 0, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2026, 3, 4, 1));
    EXPECT_EQ(NTimeManager::Today(), DateTime(2026, 3, 3));
    // A date without a time of day keeps the hour of the clock, which is ten.
    NTimeManager::OverwriteCurrentTime(DateTime(2024, 3, 10));
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2024, 3, 10, 10));

    // Takes the offset away first, so that the snapshot alone decides the next result.
    NTimeManager::OverwriteCurrentTime(TimeSpan::Zero());
    engine::Preferences::SetString("SnapShotDateTime", "2020-01-01 10:00:00");
    engine::Preferences::SetString("SnapShotRealTime", "2026-03-01 09:00:00");
    // 25 hours have passed since the real time of the snapshot, and they are added to its date: 1
    // January at ten becomes 2 January at eleven.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 1, 2, 11));
    EXPECT_EQ(NTimeManager::Today(), DateTime(2020, 1, 2));
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(3));
    // The three days are added to the snapshot's own date, 1 January at ten, without the 25 hours
    // that counted before.
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 1, 4, 10));
}

TEST(NTimeManager, RunsTasksAfterRealTimeUnlessRemoved) {
    const auto manager = Node::Create("Clock")->AddComponent<NTimeManager>();
    Counter kept;
    Counter removed;
    manager->ScheduleNewTask(kept.Counting(), NTimeManager::CurrentTime().AddSeconds(0.5));
    // A task due in half a second runs at once, inside the call that schedules it.
    EXPECT_EQ(kept.calls, 1);

    manager->ScheduleNewTask(kept.Counting(), NTimeManager::CurrentTime().AddSeconds(2));
    manager->ScheduleNewTask(removed.Counting(), NTimeManager::CurrentTime().AddSeconds(1));
    manager->RemoveActiveTask(removed.Counting());
    // Moving the date a day ahead must not set off the waiting task. It still needs its two
    // seconds, so it is quiet after 1.9 and has run after 2.1.
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(1));
    support::RunSeconds(1.9);
    EXPECT_EQ(kept.calls, 1);
    support::RunSeconds(0.2);
    EXPECT_EQ(kept.calls, 2);
    EXPECT_EQ(removed.calls, 0);
}

TEST(TimeConfiguration, DividesTheDay) {
    support::Provide("Short", R"({"type": "TimeConfiguration", "colorByPeriod": [
        {"ownerPeriod": "Night", "blocksOnDay": 6}, {"ownerPeriod": "Day", "blocksOnDay": 10}]})");
    const auto config = engine::Assets::Require<TimeConfiguration>("Short");
    using enum eDayPeriods;
    // Blocks are handed out in the order listed: Night takes 0 to 5 and Day 6 to 15. From 16 on
    // nothing is assigned, and indices outside the day give none as well.
    for (const auto& [block, period] : {std::pair{-1, none}, {5, Night}, {6, Day}, {16, none}, {24, none}}) {
        EXPECT_EQ(config->GetPeriobByBlockIndex(block), period) << block;
    }
    // The arranged day has 24 entries even though just 16 blocks are assigned.
    EXPECT_EQ(config->GetArrangedTimeDay().size(), 24u);
    // The hour is cut off and not rounded, so a second before three is still 14.
    EXPECT_EQ(config->GetCurrentTimePeriod(DateTime(2026, 3, 2, 14, 59, 59)), 14);
}

TEST(TimeTravelerController, MarksEachTimeThatTheClockWentBack) {
    const auto node = engine::Instantiate(engine::Assets::Require<Node>("scenes/game/managers/TimeManager"));
    // The shifts add up. Two hours forward leave no mark, one back gives the first, standing still
    // keeps it, and a day back raises it to 2.
    for (const auto& [hours, mark] : {std::pair{2, ""}, {-1, "-(1)*"}, {0, "-(1)*"}, {-24, "-(2)*"}}) {
        // The clock moves while the node is inactive, and switching it on again is when the times
        // are compared.
        node->SetActive(false);
        engine::Clock::Shift(TimeSpan::FromHours(hours));
        node->SetActive(true);
        EXPECT_EQ(TimeTravelerController::Mark(), mark);
    }
}

TEST(TimersManager, ACountedTimerFiresEveryLoopEvenAfterALongFrame) {
    Counter counter;
    TimersManager::SetTimer(0.05f, 3, counter.Counting());
    // The step is long enough for all three loops of 0.05 seconds, but a frame fires one. The
    // other two follow in the next frames, and then the timer is gone.
    engine::Runtime::Step(0.3);
    EXPECT_EQ(counter.calls, 1);
    support::RunFrames(2);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_FALSE(TimersManager::IsTimerActive(counter.Counting()));
}

TEST(TimersManager, AnEndlessTimerRestartsPausesAndEnds) {
    Counter counter;
    TimersManager::SetLoopableTimer(0.1f, counter.Counting());
    // Setting a timer again for the same callback replaces it. In 1.1 seconds the new interval
    // fires twice, at 0.5 and 1.0, where the old one would have fired about ten times.
    TimersManager::SetLoopableTimer(0.5f, counter.Counting());
    support::RunSeconds(1.1);
    EXPECT_EQ(counter.calls, 2);

    // Two kinds of pause are tried in turn, first the whole runtime and then this one timer.
    // Neither may let a call through.
    engine::Runtime::SetPaused(true);
    support::RunSeconds(1);
    engine::Runtime::SetPaused(false);
    TimersManager::SetPaused(counter.Counting(), true);
    support::RunSeconds(1);
    EXPECT_EQ(counter.calls, 2);

    TimersManager::ClearTimer(counter.Counting());
    const auto owner = Node::Create("Owner");
    // This callback belongs to a node, so destroying the node ends the timer without clearing it.
    TimersManager::SetLoopableTimer(0.5f, {owner, [&counter] { counter.Count(); }});
    owner->Destroy();
    support::RunSeconds(1);
    EXPECT_EQ(counter.calls, 2);
}

TEST(LocalizedTimers, ShowTheTwoLargestUnits) {
    const std::tuple<TimeSpan, const char*, const char*, const char*> cases[] = {
        {TimeSpan(1, 5, 30, 0), "1d 5h", "1d 5h", "1d 5h"},
        {TimeSpan(2, 5, 9), "2h:05m", "2:05", "2h:5m"},
        {TimeSpan(0, 5, 0), "05m:00s", "05:00", "5m:0s"},
        {TimeSpan::FromSeconds(0.5), "00m:00s", "00:00", ""},
        {TimeSpan::Zero(), "", "", ""},
    };
    // Days leave out the minutes and hours the seconds. Half a second gives zeros in the two
    // padded forms but nothing in the unpadded one, and a span of zero gives nothing in all three.
    for (const auto& [span, full, onlyNumbers, unpadded] : cases) {
        EXPECT_EQ(LocalizedTimers::GetRemainingTimeForSpan(span), full);
        EXPECT_EQ(LocalizedTimers::GetRemainingTimeForSpanOnlyNumbers(span), onlyNumbers);
        EXPECT_EQ(TimerUtils::GetRaminingTimeForSpan(span), unpadded);
    }
}

} // namespace
} // namespace trovelle
