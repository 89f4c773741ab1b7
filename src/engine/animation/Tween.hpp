#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.hpp"
#include "engine/scene/Callback.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

enum class LoopMode { Restart, PingPong };

/// A handle on a change over time. It belongs to the object that it changes and ends when that is destroyed.
///
///     Tween::Scale(node, Vec3(1), 0.25f).Eased(Ease::OutBack).OnComplete({this, &Card::Settle});
///     co_await Tween::Fade(group, 0, 0.2f);
///
/// It starts from whatever value there is when its delay is over. Dropping the handle does not stop it.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 position, float seconds);
    /// Moves the node's Rect, in the units of its `at`.
    static Tween MoveAnchored(Ref<Node> node, Vec2 at, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 scale, float seconds);
    /// To a local rotation in degrees; 360 is a whole turn.
    static Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds);
    /// For a component with a described `alpha` or `color`: a canvas group, a graphic, a sprite.
    static Tween Fade(Ref<Object> component, float alpha, float seconds);
    static Tween Value(Ref<Object> owner, float from, float to, float seconds,
                       std::function<void(float)> apply);
    static Tween After(Ref<Object> owner, float seconds, std::function<void()> action);

    // These end where they began, also when cancelled. A new one completes the node's last one of its kind.
    static Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds);
    static Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds);
    static Tween PunchRotation(Ref<Node> node, Vec3 degrees, float seconds);
    static Tween Shake(Ref<Node> node, Vec3 amount, float seconds);

    /// Those of a node include those of its components.
    static void CancelAll(Ref<Object> owner);

    /// Linear unless this is called.
    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    /// How often it runs in all. There and back counts as two.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Not called when it is cancelled.
    Tween OnComplete(Callback<> callback) const;

    bool IsRunning() const;
    void Cancel() const;
    /// Jumps to the end and calls OnComplete.
    void Complete() const;
    /// Waits until it has completed or was cancelled.
    Wait operator co_await() const;

    struct State;

private:
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state;
};

} // namespace engine
