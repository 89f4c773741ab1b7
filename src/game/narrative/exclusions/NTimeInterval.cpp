/*
 * Maps moments to numbered blocks of the day and tests them against runs of blocks. Block length
 * and day length come from NTimeManager's configuration, so the same stored runs cover other hours
 * if that changes. Editing goes through a flat set of blocks from which the runs are rebuilt.
 */
#include "game/narrative/exclusions/NTimeInterval.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "game/narrative/dates/NModifierLapse.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/TimeConfiguration.hpp"

namespace trovelle {

DESCRIBE(NTimeIntervalElement) {
    type.Field("start", &NTimeIntervalElement::start);
    type.Field("end", &NTimeIntervalElement::end).Required();
}

DESCRIBE(NTimeInterval) {
    type.Field("intervals", &NTimeInterval::intervals);
}

std::vector<int> NTimeIntervalElement::GetBlocks() const {
    return NumbersBetween(start, end);
}

std::string NTimeIntervalElement::ToString() const {
    std::vector<std::string> periods;
    for (const int block : GetBlocks()) {
        const std::string period = engine::EnumName(NTimeManager::Config()->GetPeriobByBlockIndex(block));
        // Names each period once, in the order in which the run reaches it.
        if (std::ranges::count(periods, period) == 0) {
            periods.push_back(period);
        }
    }
    return fmt::format("{}: {} ({}-{})", engine::Join(periods, ", "), end - start, start, end);
}

bool NTimeInterval::TimeInRange(engine::DateTime moment) const {
    const TimeConfiguration& day = *NTimeManager::Config();
    // With blocks of 3600 seconds and a day of 24, 17:30 is 63000 / 3600 = 17, the half hour being
    // cut off. The remainder wraps the index when a day has fewer blocks than the clock yields.
    // Neither setting may be zero.
    return BlockInRange(static_cast<int>(moment.TimeOfDay().TotalSeconds()) / day.BlockDuration() %
                        day.DayDuration());
}

bool NTimeInterval::BlockInRange(int block) const {
    return std::ranges::any_of(intervals, [block](const auto& run) { return run.HasBlockInRange(block); });
}

// Overlapping runs repeat their shared blocks here.
std::vector<int> NTimeInterval::GetAllBlocks() const {
    std::vector<int> blocks;
    for (const auto& run : intervals) {
        std::ranges::copy(run.GetBlocks(), std::back_inserter(blocks));
    }
    return blocks;
}

void NTimeInterval::SetBlockState(int block, bool state) {
    const std::vector<int> before = GetAllBlocks();
    // The set sorts the blocks and drops repeats, which the rebuilding below depends on.
    std::set<int> blocks(before.begin(), before.end());
    if (state) {
        blocks.insert(block);
    } else {
        blocks.erase(block);
    }
    intervals.clear();
    for (const int each : blocks) {
        // A gap opens a new run. Taking 9 out of 8-10 leaves 8-8 and 10-10; putting it back gives
        // 8-10 again.
        if (intervals.empty() || intervals.back().end != each - 1) {
            intervals.push_back({each, each});
        }
        intervals.back().end = each;
    }
}

} // namespace trovelle
