#pragma once

#include <memory>

#include "engine/scene/Task.hpp"

namespace engine {

/// One running task with the chain of tasks that it awaits.
class RoutineState {
public:
    RoutineState(Task<> task, Handle owner, CancellationToken token);

    bool IsOver() const { return over || token.IsCancelled(); }
    void Stop();
    void WaitFor(Wait::Moment moment, std::function<bool()> isOver, std::coroutine_handle<> waiting);
    void Resume();
    void ResumeIfDue(Wait::Moment now, uint64_t passStart);

    bool stopsWhenInactive = false;

private:
    void Fail(const std::exception& error);

    Task<> task;
    Handle owner;
    CancellationToken token;
    std::coroutine_handle<> next;
    Wait::Moment moment = Wait::Moment::Update;
    std::function<bool()> waitIsOver;
    uint64_t waitNumber = 0;
    bool executing = false;
    bool over = false;
};

/// Resumes waiting routines from the frame loop, oldest first.
class Scheduler {
public:
    static void Start(std::shared_ptr<RoutineState> routine);
    static void ResumeDue(Wait::Moment moment);
    static void StopAll();
};

} // namespace engine
