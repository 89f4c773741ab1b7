/*
 * Counts time in steps and calls a delegate once per interval until its loops are used up.
 */
#include "game/shell/time/Timer.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(Timer) {
    type.Field("interval", &Timer::interval).Required();
    type.Field("infiniteLoops", &Timer::infiniteLoops);
    type.Field("loopsCount", &Timer::loopsCount);
    type.Field("event", &Timer::event);
}

Timer::Timer(float intervalSeconds, uint32_t loopsCount, Callback<> callback)
    : interval(intervalSeconds), loopsCount(loopsCount), delegate(std::move(callback)) {}

Timer Timer::OwnedBy(Ref<engine::Object> owner) const {
    // The event is copied into the callback, so the new timer does not depend on this one. It
    // starts with no progress and unpaused.
    return {interval, LoopsCount(), {owner, [event = event] { event.Raise(); }}};
}

float Timer::Duration() const {
    return IsEndless() ? static_cast<float>(INFINITE) : interval * static_cast<float>(loopsCount);
}

float Timer::RemainingTime() const {
    return IsEndless() ? Duration() : std::max(Duration() - ElapsedTime(), 0.0f);
}

float Timer::CurrentCycleElapsedTime() const {
    // Total time less the cycles already fired: with an interval of 0.5, 1.7 seconds and 3 calls
    // leave 0.2.
    return static_cast<float>(elapsedTime - double{interval} * currentLoopsCount);
}

bool Timer::ShouldClear() const {
    return !delegate || interval <= 0 || RemainingLoopsCount() == 0;
}

void Timer::Step(float seconds) {
    if (paused || ShouldClear()) {
        return;
    }
    elapsedTime += seconds;
    if (CurrentCycleElapsedTime() > interval) {
        // Counted before the call, so the callback already sees this loop as done. After a step of
        // 3.5 with an interval of 1, the cycle time is 2.5 and the next step fires again.
        ++currentLoopsCount;
        delegate();
    }
}

} // namespace trovelle
