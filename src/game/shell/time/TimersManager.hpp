#pragma once

#include "game/core/generic/Singleton.hpp"
#include "game/shell/time/Timer.hpp"

namespace trovelle {

/// Steps repeating timers, such as those that refresh countdowns. A timer ends with its callback's owner.
///
///     TimersManager::SetLoopableTimer(0.5f, {this, &Store::RefreshCountdown});
///     TimersManager::ClearTimer({this, &Store::RefreshCountdown});
///
/// A timer is known by its callback, so one that is to be cleared or restarted needs a method, not a lambda.
class TimersManager : public LastingSingleton<TimersManager> {
public:
    // Each replaces the timer that the callback has. An interval of zero or less is ignored.
    static void SetLoopableTimer(float intervalSeconds, Callback<> callback);
    static void SetTimer(float intervalSeconds, Callback<> callback);
    static void SetTimer(float intervalSeconds, uint32_t loopsCount, Callback<> callback);
    static void SetTimer(Timer timer);
    /// For timers that content wrote.
    static void AddTimers(Ref<engine::Object> owner, const std::vector<Timer>& authored);
    static void ClearTimer(const Callback<>& callback);

    /// Null when the callback has none. The timer answers every question about its progress.
    static std::shared_ptr<Timer> GetTimerByName(const Callback<>& callback);
    static bool IsTimerActive(const Callback<>& callback) { return GetTimerByName(callback) != nullptr; }
    static bool IsTimerPaused(const Callback<>& callback);
    static void SetPaused(const Callback<>& callback, bool paused);

private:
    void Update() override;
    void OnApplicationPause(bool paused) override { applicationPaused = paused; }

    bool applicationPaused = false;

    DESCRIBED(TimersManager);
};

} // namespace trovelle
