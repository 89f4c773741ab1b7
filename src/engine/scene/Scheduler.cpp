/*
 * Drives coroutines from the frame loop. Start lists a routine and runs it up to its first wait,
 * which WaitFor records; ResumeDue then makes one pass for each moment and resumes those whose
 * wait is over. Ended routines leave the list only at the end of a pass, so indices hold during
 * it.
 */
#include "engine/scene/Scheduler.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Object.hpp"

namespace engine {
namespace {

Global<std::vector<std::shared_ptr<RoutineState>>> running;
uint64_t waitsBegun = 0;

} // namespace

// The promise keeps a plain pointer to this object, and awaited tasks copy it, so the object must
// stay at its address.
RoutineState::RoutineState(Task<> task, Handle owner, CancellationToken token)
    : task(std::move(task)), owner(owner), token(std::move(token)), next(this->task.frame) {
    this->task.frame.promise().routine = this;
}

void RoutineState::Stop() {
    over = true;
    // A coroutine cannot be destroyed under its own feet; Resume does it afterwards.
    if (!executing) {
        waitIsOver = nullptr;
        // The member is emptied before the frame dies, so a Stop called from a destructor in that
        // frame finds nothing left to destroy.
        const Task<> ended = std::move(task);
    }
}

void RoutineState::WaitFor(Wait::Moment when, std::function<bool()> isOver, std::coroutine_handle<> waiting) {
    moment = when;
    waitIsOver = std::move(isOver);
    next = waiting;
    waitNumber = ++waitsBegun;
}

void RoutineState::Resume() {
    if (!IsOver()) {
        executing = true;
        next.resume();
        executing = false;
    }
    if (task.frame && task.frame.done()) {
        try {
            task.await_resume();
        } catch (const std::exception& error) {
            Fail(error);
        }
        over = true;
    }
    if (IsOver()) {
        Stop();
    }
}

void RoutineState::ResumeIfDue(Wait::Moment now, uint64_t passStart) {
    // A wait begun during this very pass belongs to the next one.
    bool due = !IsOver() && moment == now && waitNumber <= passStart;
    // A wait without a condition is due at the first pass for its moment. Marked as executing, a
    // condition that stops its own routine does not destroy itself in mid-call.
    if (due && waitIsOver) {
        executing = true;
        try {
            due = waitIsOver();
        } catch (const std::exception& error) {
            Fail(error);
        }
        executing = false;
    }
    if (due || IsOver()) {
        Resume();
    }
}

void RoutineState::Fail(const std::exception& error) {
    over = true;
    Log::Fault("A routine of {}: {}", owner ? owner.GetObject()->DebugName() : "a destroyed object",
               error.what());
}

void Scheduler::Start(std::shared_ptr<RoutineState> routine) {
    running->push_back(routine);
    routine->Resume();
}

void Scheduler::ResumeDue(Wait::Moment moment) {
    const uint64_t passStart = waitsBegun;
    // By index, since a resumed routine may start others and make the vector reallocate.
    for (size_t index = 0; index < running->size(); ++index) {
        (*running)[index]->ResumeIfDue(moment, passStart);
    }
    std::erase_if(*running, [](const auto& routine) { return routine->IsOver(); });
}

void Scheduler::StopAll() {
    for (const auto& routine : std::exchange(*running, {})) {
        routine->Stop();
    }
}

} // namespace engine
