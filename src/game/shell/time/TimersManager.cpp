/*
 * Keeps one shared list of timers, with at most one for each callback, and steps it every frame.
 * The static methods edit that list without needing the component. Adding a timer also asks for
 * the instance, whose Update does the stepping and then drops the timers that are finished.
 */
#include "game/shell/time/TimersManager.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {
namespace {

Global<std::vector<std::shared_ptr<Timer>>> timers;

} // namespace

DESCRIBE(TimersManager, Component) {}

void TimersManager::SetLoopableTimer(float intervalSeconds, Callback<> callback) {
    SetTimer(intervalSeconds, Timer::INFINITE, std::move(callback));
}

void TimersManager::SetTimer(float intervalSeconds, Callback<> callback) {
    SetTimer(intervalSeconds, 1, std::move(callback));
}

void TimersManager::SetTimer(float intervalSeconds, uint32_t loopsCount, Callback<> callback) {
    // At least one loop, because a timer with none left counts as finished and would be turned
    // away below.
    SetTimer(Timer(intervalSeconds, std::max(loopsCount, 1u), std::move(callback)));
}

void TimersManager::SetTimer(Timer timer) {
    // Turns away a timer that could never fire, before the one that its callback already has is
    // cleared.
    if (timer.ShouldClear()) {
        return;
    }
    // Without this the list could hold two timers for one callback, and GetTimerByName would find
    // only the first.
    ClearTimer(timer.Delegate());
    timers->push_back(std::make_shared<Timer>(std::move(timer)));
    // The first timer brings the component that steps them all.
    Instance();
}

void TimersManager::AddTimers(Ref<engine::Object> owner, const std::vector<Timer>& authored) {
    if (!owner) {
        return;
    }
    for (const Timer& timer : authored) {
        SetTimer(timer.OwnedBy(owner));
    }
}

void TimersManager::ClearTimer(const Callback<>& callback) {
    // When there is no such timer the lookup gives null, which matches no entry, so nothing is
    // erased.
    std::erase(*timers, GetTimerByName(callback));
}

std::shared_ptr<Timer> TimersManager::GetTimerByName(const Callback<>& callback) {
    const auto found = std::ranges::find(*timers, callback, &Timer::Delegate);
    return found == timers->end() ? nullptr : *found;
}

bool TimersManager::IsTimerPaused(const Callback<>& callback) {
    const auto timer = GetTimerByName(callback);
    return timer && timer->IsPaused();
}

void TimersManager::SetPaused(const Callback<>& callback, bool paused) {
    if (const auto timer = GetTimerByName(callback)) {
        timer->SetPaused(paused);
    }
}

void TimersManager::Update() {
    if (applicationPaused) {
        return;
    }
    // A callback may set and clear timers, its own included.
    for (const auto& timer : std::vector(*timers)) {
        // The loop runs over a copy, so a timer that an earlier callback cleared is still in it
        // and has to be skipped. One that was set during the loop gets its first step in the next
        // frame.
        if (std::ranges::find(*timers, timer) != timers->end()) {
            engine::Guarded("A timer", [&timer] { timer->Step(engine::Time::Delta()); });
        }
    }
    std::erase_if(*timers, [](const auto& timer) { return timer->ShouldClear(); });
}

} // namespace trovelle
