/*
 * Turns a number and its unit into a time span by way of milliseconds.
 */
#include "game/core/generic/TimeObject.hpp"

#include "engine/Describe.hpp"

namespace trovelle {
namespace {

double MillisecondsIn(TimeObjectType unit) {
    switch (unit) {
        case TimeObjectType::Miliseconds:
            return 1;
        case TimeObjectType::Seconds:
            return 1000;
        case TimeObjectType::Minutes:
            return 60 * 1000;
        case TimeObjectType::Hours:
            return 60 * 60 * 1000;
        case TimeObjectType::Days:
            return 24 * 60 * 60 * 1000;
    }
    // Reached only by a value that is none of the named units; the time span then comes out as
    // zero.
    return 0;
}

} // namespace

DESCRIBE(TimeObject) {
    type.Field("value", &TimeObject::value);
    type.Field("type", &TimeObject::type);
}

engine::TimeSpan TimeObject::TimeSpan() const {
    // Rounding follows the multiplication, so fractions of a unit count: 1.5 minutes gives 90000
    // milliseconds.
    return engine::TimeSpan::FromMilliseconds(std::round(value * MillisecondsIn(type)));
}

} // namespace trovelle
