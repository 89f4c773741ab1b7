/*
 * Makes each kind of tween by packing a function of the eased progress into a Tween::State and
 * starting it. There are two shapes: Between goes from the value found at the first step to a
 * target, and Wobble lays a passing offset over a value that other code may still move. After
 * alone has nothing to show and only completes.
 */
#include "engine/animation/TweenState.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/TypeInfo.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {
namespace {

/// One of a node's vectors.
struct NodeVector {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

// Wobble uses the addresses of these constants as marks, so pass them on by reference. A shake and
// a position punch share localPosition, and so each completes the other.
constexpr NodeVector worldPosition{&Node::Position, &Node::SetPosition};
constexpr NodeVector localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector localRotation{&Node::LocalRotation, &Node::SetLocalRotation};
constexpr NodeVector localScale{&Node::LocalScale, &Node::SetLocalScale};

template <class T, class Get, class Set>
Tween Between(Ref<Object> owner, T to, float seconds, Get get, Set set) {
    // The start is read at the first call, which State::Advance holds back until the delay is
    // over. At exactly 1 the target itself is set, free of rounding. An ease may overshoot: from 0
    // to 10, a progress of 1.1 gives 11.
    auto apply = [=, from = std::optional<T>()](float t) mutable {
        if (!from) {
            from = get();
        }
        set(t == 1 ? to : LerpUnclamped(*from, to, t));
    };
    return Tween::State::Start({.owner = *owner, .seconds = seconds, .apply = apply});
}

Tween OfNode(Ref<Node> node, const NodeVector& vector, Vec3 to, float seconds) {
    // Both functions capture copies of the node reference and of the vector's two member pointers.
    return Between(
        node, to, seconds, [=] { return (*node.*vector.get)(); },
        [=](Vec3 value) { (*node.*vector.set)(value); });
}

template <class T>
Tween OfField(Ref<Object> object, T* field, T to, float seconds) {
    // The raw pointer leads into the object, which is also the tween's owner. A state without its
    // owner counts as over, so the frame loop does not write through the pointer afterwards.
    const auto set = [=](T value) {
        *field = value;
        object->FieldsWritten();
    };
    return Between(object, to, seconds, [=] { return *field; }, set);
}

Color& ColorOf(Object& object) {
    Color* color = object.FindField("color").As<Color>();
    if (!color) {
        throw std::logic_error(object.DebugName() + " has no colour to tween");
    }
    return *color;
}

/// Adds an offset that is gone at the end. If something else writes the vector meanwhile, that is the new
/// base.
template <class Offset>
Tween Wobble(Ref<Node> node, const NodeVector& vector, float seconds, Offset offsetAt) {
    // Comes first, or the old wobble's present offset would be taken for part of the new base.
    Tween::State::CompleteMarked(node, &vector);
    auto apply = [=, base = Vec3(0), written = std::optional<Vec3>()](float t) mutable {
        // With base 5 and offset 2 it writes 7. If the next step still finds 7, the base stays 5;
        // if it finds 10, the base becomes 10. The first step has written nothing yet and so takes
        // what it finds.
        const Vec3 present = (*node.*vector.get)();
        if (written != present) {
            base = present;
        }
        written = base + offsetAt(Clamp01(t));
        (*node.*vector.set)(*written);
    };
    return Tween::State::Start({.owner = *node, .seconds = seconds, .apply = apply, .mark = &vector});
}

Tween Punch(Ref<Node> node, const NodeVector& vector, Vec3 amount, float seconds) {
    return Wobble(node, vector, seconds, [amount](float t) { return amount * Evaluate(Ease::Punch, t); });
}

} // namespace

Tween Tween::Move(Ref<Node> node, Vec3 position, float seconds) {
    return OfNode(node, worldPosition, position, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 position, float seconds) {
    return OfNode(node, localPosition, position, seconds);
}

Tween Tween::MoveAnchored(Ref<Node> node, Vec2 at, float seconds) {
    // The Rect is the owner, not the node, so the tween ends with the Rect.
    const Ref<Rect> rect = Rect::Of(*node);
    return Between(rect, at, seconds, [=] { return rect->At(); }, [=](Vec2 value) { rect->SetAt(value); });
}

Tween Tween::Scale(Ref<Node> node, Vec3 scale, float seconds) {
    return OfNode(node, localScale, scale, seconds);
}

Tween Tween::Rotate(Ref<Node> node, Vec3 degrees, float seconds) {
    return OfNode(node, localRotation, degrees, seconds);
}

Tween Tween::Fade(Ref<Object> component, float alpha, float seconds) {
    // A field of its own called alpha goes before the alpha of a colour. With neither, ColorOf
    // throws at once, before a tween is started.
    float* field = component->FindField("alpha").As<float>();
    return OfField(component, field ? field : &ColorOf(*component).a, alpha, seconds);
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The start is given, so nothing is read from the owner, and the function receives values
    // instead of progress.
    return Between(owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Tween::After(Ref<Object> owner, float seconds, std::function<void()> action) {
    // The action is the completion callback, so even with zero seconds it waits for the frame
    // loop, and cancelling drops it.
    return State::Start({.owner = owner, .seconds = seconds, .onComplete = {owner, std::move(action)}});
}

Tween Tween::PunchScale(Ref<Node> node, Vec3 amount, float seconds) {
    return Punch(node, localScale, amount, seconds);
}

Tween Tween::PunchPosition(Ref<Node> node, Vec3 amount, float seconds) {
    return Punch(node, localPosition, amount, seconds);
}

Tween Tween::PunchRotation(Ref<Node> node, Vec3 degrees, float seconds) {
    return Punch(node, localRotation, degrees, seconds);
}

Tween Tween::Shake(Ref<Node> node, Vec3 amount, float seconds) {
    // A sequence of its own, so that the number of frames does not change the game's other draws.
    const auto chance = std::make_shared<RandomGenerator>(Random::Range(0, std::numeric_limits<int>::max()));
    // Copies of this function share one generator through the pointer. The range shrinks evenly:
    // at 0.25 each axis gets up to 0.75 of its amount either way, and at 1 nothing.
    return Wobble(node, localPosition, seconds, [=](float t) {
        const auto draw = [&] { return chance->Range(-1.0f, 1.0f); };
        return amount * (1 - t) * Vec3{draw(), draw(), draw()};
    });
}

} // namespace engine
