/*
 * Describes how a day is cut into blocks and which period owns each block. GetArrangedTimeDay lays
 * the periods out one after another, and GetPeriobByBlockIndex looks an index up in that layout.
 * GetCurrentTimePeriod goes from a date to a block index, so its result can be passed on to that
 * lookup.
 */
#include "game/shell/time/TimeConfiguration.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"

namespace trovelle {

DESCRIBE(TimeManagementUI) {
    type.Field("ownerPeriod", &TimeManagementUI::ownerPeriod);
    type.Field("blocksOnDay", &TimeManagementUI::blocksOnDay);
    type.Field("periodColor", &TimeManagementUI::periodColor);
    type.Field("textColor", &TimeManagementUI::textColor);
}

DESCRIBE(TimeConfiguration, DataAsset) {
    type.Field("minuteDuration", &TimeConfiguration::minuteDuration);
    type.Field("hourDurationInMinutes", &TimeConfiguration::hourDurationInMinutes);
    type.Field("dayDuration", &TimeConfiguration::dayDuration);
    type.Field("dayPeriodNames", &TimeConfiguration::dayPeriodNames);
    type.Field("colorByPeriod", &TimeConfiguration::colorByPeriod);
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    // The first entry for the period decides; a second one with the same period is not added to
    // it.
    const auto found = std::ranges::find(colorByPeriod, period, &TimeManagementUI::ownerPeriod);
    return found == colorByPeriod.end() ? 0 : found->blocksOnDay;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    const auto blocks = GetArrangedTimeDay();
    const bool inDay = index >= 0 && index <= dayDuration && index < std::ssize(blocks);
    return inDay ? blocks[index].ownerPeriod : eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    std::vector<TimeManagementUI> blocks;
    for (const TimeManagementUI& period : colorByPeriod) {
        // A negative count is raised to zero, since insert would take it as a huge unsigned
        // number.
        blocks.insert(blocks.end(), std::max(period.blocksOnDay, 0), period);
    }
    // Periods of 6, 10 and 4 blocks leave 4 of 24 to fill. A layout that is longer than the day is
    // not cut.
    if (std::ssize(blocks) < dayDuration) {
        blocks.resize(dayDuration, {.textColor = {0.5f, 0.5f, 0.5f, 1}});
    }
    return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime referenceTime) const {
    const double minutes = (referenceTime - engine::DateTime(2000, 1, 1)).TotalMinutes();
    const auto block = static_cast<int64_t>(std::floor(minutes / hourDurationInMinutes));
    // The second modulo keeps dates before 2000 in range: 23:30 on 31 December 1999 is -30
    // minutes, which floors to block -1 and becomes 23 with the default durations.
    return static_cast<int>((block % dayDuration + dayDuration) % dayDuration);
}

void TimeConfiguration::Validate(engine::Problems& problems) const {
    // GetCurrentTimePeriod divides by two of these, so a zero would break it.
    if (std::min({minuteDuration, hourDurationInMinutes, dayDuration}) <= 0) {
        problems.Add("every duration must be above zero");
    }
}

} // namespace trovelle
