#pragma once

#include "engine/animation/Tween.hpp"

namespace engine {

/// One running tween. Tween.cpp runs these, and TweenKinds.cpp makes them.
struct Tween::State {
    /// Adds it to those that the frame loop steps.
    static Tween Start(State state);
    /// Completes the owner's tweens that carry this mark.
    static void CompleteMarked(Ref<Object> owner, const void* mark);

    bool IsOver() const { return over || !owner; }
    void Advance(float delta);
    void Show(float progress);
    void Complete();
    void Cancel();

    Ref<Object> owner;
    float seconds = 0;
    /// Takes the eased progress.
    std::function<void(float)> apply = {};
    /// Set for a wobble: what it moves. A wobble is shown at its end when it is cancelled.
    const void* mark = nullptr;
    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    Callback<> onComplete = {};
    double elapsed = 0;
    bool over = false;
};

} // namespace engine
