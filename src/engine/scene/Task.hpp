#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Cancellation.hpp"

namespace engine {

class RoutineState;

/// What the promises of all tasks share: the routine that runs them, and who waits for their end.
class PromiseBase {
public:
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
        void await_resume() noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

/// Keeps what a task returns until its awaiter takes it.
template <class T>
class PromiseResult : public PromiseBase {
public:
    void return_value(T value) { result = std::move(value); }
    T TakeResult() { return std::move(*result); }

private:
    std::optional<T> result;
};

template <>
class PromiseResult<void> : public PromiseBase {
public:
    void return_void() {}
    void TakeResult() {}
};

/// A coroutine. It does nothing until it is awaited, or given an owner with StartRoutine or Spawn.
/// It takes its parameters by value and is never a capturing lambda, since both would dangle.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) {
            frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().routine = caller.promise().routine;
        frame.promise().caller = caller;
        return frame;
    }
    T await_resume() {
        if (frame.promise().failure) {
            std::rethrow_exception(frame.promise().failure);
        }
        return frame.promise().TakeResult();
    }

private:
    friend class RoutineState;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Something that a task can wait for. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    /// The point of the frame at which the wait is looked at.
    enum class Moment { Update, FixedStep, EndOfFrame };

    explicit Wait(Moment moment, std::function<bool()> isOver = {}, bool mayBeOverAtOnce = false);

    bool await_ready() const { return mayBeOverAtOnce && isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().routine, waiting);
    }
    void await_resume() const {}

private:
    void Suspend(RoutineState& routine, std::coroutine_handle<> waiting);

    Moment moment;
    std::function<bool()> isOver;
    bool mayBeOverAtOnce;
};

Wait NextFrame();
Wait Frames(int count);
/// After this frame's updates and starts, before its destructions.
Wait EndOfFrame();
Wait FixedStep();
/// Game time, and at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Runs the tasks side by side. If the waiting task is stopped, so are they.
Task<> WhenAll(std::vector<Task<>> tasks);

/// A handle on a running task, to stop it or wait for it. Dropping the handle does not stop the task.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait, and ends there.
    void Stop();
    /// Waits until it has ended or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineState> state;
};

} // namespace engine
