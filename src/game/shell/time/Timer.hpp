#pragma once

#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Calls back after every interval, a number of times or for ever. TimersManager steps it.
class Timer {
public:
    static constexpr uint32_t INFINITE = 4294967295;

    Timer() = default;
    Timer(float intervalSeconds, uint32_t loopsCount, Callback<> callback);

    /// Makes a timer that content wrote raise its event for as long as the owner lives.
    Timer OwnedBy(Ref<engine::Object> owner) const;

    const Callback<>& Delegate() const { return delegate; }
    float Interval() const { return interval; }
    uint32_t LoopsCount() const { return infiniteLoops ? INFINITE : loopsCount; }
    uint32_t CurrentLoopsCount() const { return currentLoopsCount; }
    uint32_t RemainingLoopsCount() const { return LoopsCount() - currentLoopsCount; }
    // For an endless timer these two are INFINITE.
    float Duration() const;
    float RemainingTime() const;
    float ElapsedTime() const { return static_cast<float>(elapsedTime); }
    float CurrentCycleElapsedTime() const;
    float CurrentCycleRemainingTime() const { return std::max(interval - CurrentCycleElapsedTime(), 0.0f); }

    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    /// Whether it will never fire again.
    bool ShouldClear() const;

    /// Fires once at most; a long frame is caught up in those that follow.
    void Step(float seconds);

private:
    bool IsEndless() const { return LoopsCount() == INFINITE; }

    float interval = 0;
    bool infiniteLoops = false;
    uint32_t loopsCount = 1;
    engine::AuthoredEvent<> event;

    Callback<> delegate;
    bool paused = false;
    uint32_t currentLoopsCount = 0;
    double elapsedTime = 0;

    DESCRIBED(Timer);
};

} // namespace trovelle
