#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A run of the day's blocks, both ends included. Unless the clock is set up otherwise, a block is an hour.
struct NTimeIntervalElement {
    bool HasBlockInRange(int block) const { return start <= block && block <= end; }
    std::vector<int> GetBlocks() const;
    /// The day periods that it touches, its length and its ends: "Day, Night: 4 (17-21)".
    std::string ToString() const;

    int start = 0;
    int end = 0;

    DESCRIBED(NTimeIntervalElement);
};

/// The parts of the day in which something may happen. Without any, it never does.
struct NTimeInterval {
    bool TimeInRange(engine::DateTime moment) const;
    bool BlockInRange(int block) const;
    std::vector<int> GetAllBlocks() const;
    /// Adds or removes one block, and joins neighbouring blocks into runs again.
    void SetBlockState(int block, bool state);

    std::vector<NTimeIntervalElement> intervals;

    DESCRIBED(NTimeInterval);
};

} // namespace trovelle
