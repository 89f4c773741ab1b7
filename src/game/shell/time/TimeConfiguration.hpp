#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(eDayPeriods, none, Sunrrise, Day, Night);

/// One period of the day: how many blocks it takes, and the colours in which tools show it.
struct TimeManagementUI {
    eDayPeriods ownerPeriod = eDayPeriods::none;
    int blocksOnDay = 1;
    Color periodColor = Color::White();
    Color textColor = Color::Black();

    DESCRIBED(TimeManagementUI);
};

/// Divides the day into blocks, which are hours unless content says otherwise, and those into periods.
class TimeConfiguration : public DataAsset {
public:
    /// In blocks.
    int DayDuration() const { return dayDuration; }
    /// In seconds.
    int BlockDuration() const { return minuteDuration * hourDurationInMinutes; }
    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }

    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    /// One entry a block, filled up to a whole day with blocks of no period.
    std::vector<TimeManagementUI> GetArrangedTimeDay() const;
    /// The block of the day that holds the time.
    int GetCurrentTimePeriod(engine::DateTime referenceTime) const;

    void Validate(engine::Problems& problems) const override;

private:
    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames = {"Day", "Night"};
    /// From midnight on.
    std::vector<TimeManagementUI> colorByPeriod;

    DESCRIBED(TimeConfiguration);
};

} // namespace trovelle
