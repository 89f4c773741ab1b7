/*
 * Builds the waits that tasks await, each a moment of the frame with an optional condition, and
 * hands them to the running routine when a task suspends. Routine is a weak handle, so one whose
 * routine is gone simply reads as not running.
 */
#include "engine/scene/Task.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

// Frame times add up with rounding errors, which must not cost a whole frame.
constexpr double toleranceSeconds = 1e-6;

// The tolerance lets Seconds(0.05) end after three frames of 1/60 s even if their sum falls just
// short. The frame test makes a wait of zero seconds last until the next frame.
Wait WaitOnClock(double (*clock)(), double seconds) {
    const double end = clock() + seconds - toleranceSeconds;
    const int64_t frame = Time::Frame();
    return Wait(Wait::Moment::Update, [=] { return Time::Frame() > frame && clock() >= end; });
}

} // namespace

// Pass mayBeOverAtOnce only with a condition, because await_ready then calls it unchecked.
Wait::Wait(Moment moment, std::function<bool()> isOver, bool mayBeOverAtOnce)
    : moment(moment), isOver(std::move(isOver)), mayBeOverAtOnce(mayBeOverAtOnce) {}

void Wait::Suspend(RoutineState& routine, std::coroutine_handle<> waiting) {
    routine.WaitFor(moment, std::move(isOver), waiting);
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    const int64_t end = Time::Frame() + count;
    return Wait(Wait::Moment::Update, [end] { return Time::Frame() >= end; }, true);
}

Wait EndOfFrame() {
    return Wait(Wait::Moment::EndOfFrame);
}

Wait FixedStep() {
    return Wait(Wait::Moment::FixedStep);
}

Wait Seconds(double seconds) {
    return WaitOnClock(&Time::Now, seconds);
}

Wait RealSeconds(double seconds) {
    return WaitOnClock(&Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Moment::Update, std::move(condition), true);
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Lives in this coroutine's frame, so stopping the waiting task destroys it, and the spawned
    // tasks end with it.
    Object owner;
    std::vector<Routine> routines;
    for (Task<>& task : tasks) {
        routines.push_back(owner.Spawn(std::move(task)));
    }
    // All tasks are already running, so the order of waiting does not matter. One that failed
    // counts as ended, and its error is not rethrown here.
    for (const Routine& routine : routines) {
        co_await routine;
    }
}

bool Routine::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->IsOver();
}

void Routine::Stop() {
    if (const auto routine = state.lock()) {
        routine->Stop();
    }
}

Wait Routine::operator co_await() const {
    return While([routine = *this] { return routine.IsRunning(); });
}

} // namespace engine
