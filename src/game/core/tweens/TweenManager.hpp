#pragma once

#include <variant>

#include "game/Common.hpp"
#include "game/core/tweens/Easings.hpp"

namespace trovelle::Vell_Framework {

/// A number on its way from a start to an end. Unlike an engine::Tween it has a name, can be paused and tells
/// how far its last step went.
class Tween {
public:
    enum class State { Running, Paused, Stopped };
    enum class StopAction { CompleteInterpolationAndCallFinish, CallFinish, DoNothing };
    using Listener = Callback<Tween&>;

    struct Config {
        /// May be empty. The tween ends with it.
        Ref<Node> owner;
        /// Its name among the tweens of that owner.
        std::string id;
        float startValue = 0;
        float endValue = 1;
        float duration = 1;
        bool useUnscaledTime = false;

        float Length() const { return std::abs(endValue - startValue); }
    };

    Tween(Config config, EaseFunction ease, Listener onUpdate, Listener onFinish);

    const Config& CurrentConfig() const { return config; }
    State CurrentState() const { return state; }
    float Time() const { return time; }
    // These four are 0 until its first step.
    float Progress() const { return progress; }
    float DeltaProgress() const { return deltaProgress; }
    float Value() const { return value; }
    float DeltaValue() const { return deltaValue; }

    void Update(float elapsedSeconds);
    void Pause();
    void Resume();
    /// Only the first stop counts.
    void Stop(StopAction action);

private:
    void Interpolate();

    Config config;
    EaseFunction ease;
    Listener onUpdate;
    Listener onFinish;
    State state = State::Running;
    float time = 0;
    float progress = 0;
    float deltaProgress = 0;
    float value = 0;
    float deltaValue = 0;
};

/// Steps every Tween once a frame.
namespace TweenManager {

/// Silently stops the tween that has the same owner and id.
std::shared_ptr<Tween> Create(Tween::Config config, EaseFunction ease, Tween::Listener onUpdate,
                              Tween::Listener onFinish = {});
std::shared_ptr<Tween> Delay(Ref<Node> owner, std::string id, float seconds, bool useUnscaledTime,
                             Tween::Listener onFinish);

/// The tweens of an id, whatever their owners, or those of an owner.
using Selection = std::variant<std::string, Ref<Node>>;

void StopTween(const Selection& which, Tween::StopAction action);
void PauseTween(const Selection& which);
void ResumeTween(const Selection& which);

} // namespace TweenManager
} // namespace trovelle::Vell_Framework
