/*
 * Computes the game's current time and date from the clock source, a saved snapshot and an offset
 * held in memory, and runs callbacks at given dates. The static methods read the clock, while
 * tasks belong to the component and are run by its Update. ScheduleNewTask turns a game date into
 * a due time on the monotonic clock and keeps the list sorted by it, which Update relies on.
 */
#include "game/shell/time/NTimeManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/shell/time/TimeConfiguration.hpp"
#include "game/shell/time/ZiziveTime.hpp"

namespace trovelle {
namespace {

using engine::DateTime;
using engine::TimeSpan;

Global<TimeSpan> overwrittenTime;

} // namespace

DESCRIBE(NTimeManager, Component) {}

DateTime NTimeManager::CurrentTime() {
    const DateTime snapshot = SnapShotTime();
    if (snapshot == DateTime::MinValue()) {
        return ZiziveTime::Now() + OverwrittenTime();
    }
    const bool hasOffset = OverwrittenTime() != TimeSpan::Zero();
    // Without an offset the clock runs on from the snapshot: a snapshot of 10:00 that was set at
    // 09:00 reads 10:30 at 09:30.
    return snapshot + (hasOffset ? OverwrittenTime() : ZiziveTime::Now() - SnapShotRealTime());
}

DateTime NTimeManager::Today() {
    const DateTime snapshot = SnapShotTime();
    const DateTime sourceDate = ZiziveTime::Now().Date();
    if (snapshot == DateTime::MinValue()) {
        return sourceDate.AddDays(OverwrittenTime().Days());
    }
    if (OverwrittenTime() != TimeSpan::Zero()) {
        return snapshot.Date().AddDays(OverwrittenTime().Days());
    }
    // Adds the calendar days since the snapshot was set, not full periods of 24 hours: 10 May, set
    // on 3 March, becomes 12 May on 5 March.
    return snapshot.Date() + (sourceDate - SnapShotRealTime().Date());
}

DateTime NTimeManager::SnapShotTime() {
    return ReadSavedPreference<DateTime>(snapshotDateKey).value_or(DateTime::MinValue());
}

DateTime NTimeManager::SnapShotRealTime() {
    // With no saved time this falls back to now, so no time counts as elapsed and the clock stays
    // at the snapshot.
    return ReadSavedPreference<DateTime>(snapshotRealTimeKey).value_or(ZiziveTime::Now());
}

TimeSpan NTimeManager::OverwrittenTime() {
    return *overwrittenTime;
}

void NTimeManager::OverwriteCurrentTime(TimeSpan offset) {
    *overwrittenTime = offset;
}

void NTimeManager::OverwriteCurrentTime(DateTime newTime) {
    OverwriteCurrentTime(newTime - engine::Clock::Now().Date());
}

Ref<TimeConfiguration> NTimeManager::Config() {
    return engine::Assets::Require<TimeConfiguration>("TimeConfig/TimeConfig");
}

int NTimeManager::DayLenght() {
    return Config()->DayDuration();
}

void NTimeManager::ScheduleNewTask(Callback<> action, DateTime dateOfExecution) {
    // Fractions are cut off, so 0.9 seconds runs the action inside this call and 5.9 seconds waits
    // for 5.
    const double delaySeconds = std::trunc((dateOfExecution - CurrentTime()).TotalSeconds());
    if (delaySeconds <= 0) {
        action();
        return;
    }
    const double dueSeconds = engine::Clock::MonotonicSeconds() + delaySeconds;
    // The upper bound puts a task behind those with the same due time, so equal ones run in the
    // order in which they were scheduled.
    const auto later = std::ranges::upper_bound(tasks, dueSeconds, {}, &TimeTask::dueSeconds);
    tasks.insert(later, {std::move(action), dueSeconds});
}

void NTimeManager::RemoveActiveTask(const Callback<>& action) {
    std::erase_if(tasks, [&action](const TimeTask& task) { return task.action == action; });
}

void NTimeManager::Update() {
    while (!tasks.empty() && tasks.front().dueSeconds <= engine::Clock::MonotonicSeconds()) {
        // Taken out of the list before it is called, because the action may itself schedule or
        // remove tasks and so change the vector.
        const Callback<> action = std::move(tasks.front().action);
        tasks.erase(tasks.begin());
        action();
    }
}

} // namespace trovelle
