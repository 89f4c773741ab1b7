#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

class TimeConfiguration;

/// The game clock: the "now" of every rule about time. It is the device's local time, which developer tools
/// can shift by a stored snapshot date and by an offset that lasts for this run.
class NTimeManager : public Component {
public:
    static constexpr std::string_view snapshotDateKey = "SnapShotDateTime";
    static constexpr std::string_view snapshotRealTimeKey = "SnapShotRealTime";

    /// With both a snapshot and an offset, it stands still.
    static engine::DateTime CurrentTime();
    /// Midnight. Only the whole days of the offset move it.
    static engine::DateTime Today();

    /// The minimum date while no snapshot is in force.
    static engine::DateTime SnapShotTime();
    /// The clock source's time when the snapshot date was set.
    static engine::DateTime SnapShotRealTime();
    static engine::TimeSpan OverwrittenTime();
    static void OverwriteCurrentTime(engine::TimeSpan offset);
    /// The clock then shows this date plus the device's time of day.
    static void OverwriteCurrentTime(engine::DateTime newTime);

    static Ref<TimeConfiguration> Config();
    static int DayLenght();

    /// Runs at once when the date is less than a second away. Shifting the clock later does not move it.
    void ScheduleNewTask(Callback<> action, engine::DateTime dateOfExecution);
    void RemoveActiveTask(const Callback<>& action);

private:
    struct TimeTask {
        Callback<> action;
        /// On the device's monotonic clock, which runs on in the background.
        double dueSeconds = 0;
    };

    void Update() override;

    std::vector<TimeTask> tasks;

    DESCRIBED(NTimeManager);
};

} // namespace trovelle
