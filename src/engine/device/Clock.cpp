/*
 * Tells the time from a virtual clock while one is set, and from the system's clocks otherwise.
 * The virtual clock keeps its time of day apart from its elapsed time, so one can jump without the
 * other.
 */
#include "engine/device/Clock.hpp"

#include <chrono>

namespace engine::Clock {
namespace {

struct VirtualClock {
    DateTime utc;
    TimeSpan elapsed;
};

std::optional<VirtualClock> virtualClock;

} // namespace

DateTime Now() {
    return UtcNow().ToLocalTime();
}

DateTime UtcNow() {
    if (virtualClock) {
        return virtualClock->utc;
    }
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan UtcOffset() {
    return LocalZone::OffsetAt(UtcNow());
}

double MonotonicSeconds() {
    if (virtualClock) {
        return virtualClock->elapsed.TotalSeconds();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void UseVirtual(DateTime localStart, TimeSpan utcOffset) {
    LocalZone::Fix(utcOffset);
    // The zone is fixed above before this conversion, so that localStart is read with utcOffset
    // and not with the zone that held until then.
    virtualClock = VirtualClock{localStart.ToUniversalTime(), {}};
}

void UseSystem() {
    LocalZone::Fix(std::nullopt);
    virtualClock.reset();
}

bool IsVirtual() {
    return virtualClock.has_value();
}

void Advance(TimeSpan span) {
    // Goes first: Shift throws std::bad_optional_access when no virtual clock is set, so the
    // unchecked access below is never reached without one.
    Shift(span);
    virtualClock->elapsed += span;
}

// Leaves elapsed alone: after Advance by 5 s and Shift by 1 h, utc is 1:00:05 further on, but
// MonotonicSeconds has gained only 5.
void Shift(TimeSpan span) {
    virtualClock.value().utc += span;
}

} // namespace engine::Clock
