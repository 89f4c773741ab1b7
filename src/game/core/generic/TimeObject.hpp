#pragma once

#include "engine/base/Described.hpp"
#include "engine/base/Enum.hpp"
#include "engine/base/TimeSpan.hpp"

namespace trovelle {

NAMED_ENUM(TimeObjectType, Miliseconds, Seconds, Minutes, Hours, Days);

/// A length of time as a number and a unit.
struct TimeObject {
    double value = 0;
    TimeObjectType type = TimeObjectType::Miliseconds;

    /// To the nearest millisecond.
    engine::TimeSpan TimeSpan() const;

    DESCRIBED(TimeObject);
};

} // namespace trovelle
