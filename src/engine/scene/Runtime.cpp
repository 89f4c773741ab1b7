/*
 * Drives one frame through a fixed order of hooks, scene loads, component updates, resumed tasks
 * and destruction. Requests to quit or restart are only recorded here, to be asked for by others.
 * Shutdown tells the components, puts the world to sleep, unloads it and ends in Reset.
 */
#include "engine/scene/Runtime.hpp"

#include <map>

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Time.hpp"

namespace engine {
namespace {

struct Requests {
    int targetFrameRate = 60;
    bool quit = false;
    bool restart = false;
};

Global<Requests> requests;

// Built on first use, so a FrameHook that is a static object can register whatever the order of
// initialization. The pair sorts by phase, then by order, and equal keys run in the order they
// were added. Reset leaves the hooks in place.
auto& Hooks() {
    static std::multimap<std::pair<Phase, int>, void (*)()> hooks;
    return hooks;
}

void RunPhase(Phase phase) {
    for (const auto& [when, function] : Hooks()) {
        if (when.first == phase) {
            Guarded("The frame loop", function);
        }
    }
}

template <class... Args>
void Broadcast(void (Component::*hook)(Args...), Args... args) {
    for (const auto& component : FindAllInScene<Component>()) {
        Guarded("An application event", [&] { (component.Get()->*hook)(args...); });
    }
}

} // namespace

FrameHook::FrameHook(Phase phase, void (*function)(), int order) {
    Hooks().emplace(std::pair(phase, order), function);
}

void Runtime::Step(double seconds) {
    Time::Advance(seconds);
    RunPhase(Phase::Begin);
    Scenes::AdvanceLoads();
    Lifecycle::StartWaiting();
    // Runs once for each step that is due, perhaps not at all; tasks waiting for a fixed step
    // resume after that step's FixedUpdate.
    while (Time::TakeFixedStep()) {
        Lifecycle::FixedUpdate();
        Scheduler::ResumeDue(Wait::Moment::FixedStep);
    }
    RunPhase(Phase::Input);
    Lifecycle::Update();
    Scheduler::ResumeDue(Wait::Moment::Update);
    Lifecycle::StartWaiting();
    RunPhase(Phase::Animation);
    Lifecycle::LateUpdate();
    Lifecycle::StartWaiting();
    Scheduler::ResumeDue(Wait::Moment::EndOfFrame);
    // Nodes doomed during the frame are still there for the tasks resumed at its end, and are gone
    // before the layout hooks run.
    Lifecycle::DestroyDoomed();
    RunPhase(Phase::Layout);
}

void Runtime::SetFocus(bool focused) {
    Broadcast(&Component::OnApplicationFocus, focused);
}

void Runtime::SetPaused(bool paused) {
    Broadcast(&Component::OnApplicationPause, paused);
}

int Runtime::TargetFrameRate() {
    return requests->targetFrameRate;
}

void Runtime::SetTargetFrameRate(int framesPerSecond) {
    requests->targetFrameRate = framesPerSecond;
}

void Runtime::RequestQuit() {
    requests->quit = true;
}

void Runtime::RequestRestart() {
    requests->restart = true;
}

bool Runtime::QuitRequested() {
    return requests->quit;
}

bool Runtime::RestartRequested() {
    return requests->restart;
}

void Runtime::Shutdown() {
    Broadcast(&Component::OnApplicationQuit);
    // While the world falls asleep as one, every OnDisable still finds every other object in place.
    Scenes::World().SetActive(false);
    Scenes::UnloadScenes();
    Lifecycle::DestroyNow(Scenes::LastingContainer());
    Reset();
}

void Runtime::Reset() {
    // Tasks end before the nodes go, so their locals' destructors still find the tree; the globals
    // are reset last, when no node of the world is left to use them.
    Scheduler::StopAll();
    Scenes::World().children.clear();
    GlobalBase::ResetAll();
}

} // namespace engine
