/*
 * Runs one tween on a node's scale, position, rotation or image alpha, as the type says. The
 * resting value is read once on waking, and each play first cancels what runs and restores that
 * value. Repeated plays therefore start from the same place, and the offsets of moves and turns do
 * not add up.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "game/Common.hpp"

namespace trovelle {

NAMED_ENUM(AnimationType, Scale, Move, Fade, Rotate);

/// Runs one tween whenever it is enabled, and puts the node back when it is disabled.
class BaseAnimations : public Component {
    // Has to come before the first OnEnable, whose Reset would otherwise write zeros to the node.
    void Awake() override { originalValue = Value(); }
    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override { Reset(); }
    void PlayAnimation();
    void Reset();
    /// What the tween changes. An alpha stands in every component.
    Vec3 Value() const;
    engine::Tween StartTween();

    AnimationType type = AnimationType::Scale;
    /// There and back.
    bool loop = false;
    /// From the start each time; holds over loop.
    bool isClampLoop = false;
    engine::Ease tweenType = engine::Ease::Linear;
    float duration = 1;
    float delay = 0;
    Vec3 endScale{1};
    /// The offset of a move or a turn, or in x the alpha of a fade.
    Vec3 endValue{0};

    // Holds whatever the type meant at Awake. If the type changed later, Reset would write, say, a
    // scale as a position.
    Vec3 originalValue{0};

    DESCRIBED(BaseAnimations);
};

DESCRIBE(BaseAnimations, Component) {
    type.Field("type", &BaseAnimations::type);
    type.Field("loop", &BaseAnimations::loop);
    type.Field("isClampLoop", &BaseAnimations::isClampLoop);
    type.Field("tweenType", &BaseAnimations::tweenType);
    type.Field("duration", &BaseAnimations::duration);
    type.Field("delay", &BaseAnimations::delay);
    type.Field("endScale", &BaseAnimations::endScale);
    type.Field("endValue", &BaseAnimations::endValue);
    type.Method("PlayAnimation", &BaseAnimations::PlayAnimation);
}

void BaseAnimations::PlayAnimation() {
    Reset();
    const engine::Tween tween = StartTween().Delay(delay);
    if (isClampLoop || loop) {
        tween.Loops(engine::Tween::forever,
                    isClampLoop ? engine::LoopMode::Restart : engine::LoopMode::PingPong);
    }
}

engine::Tween BaseAnimations::StartTween() {
    switch (type) {
        case AnimationType::Scale:
            return engine::Tween::Scale(GetNode(), endScale, duration).Eased(tweenType);
        case AnimationType::Move:
            // The target is an offset from rest: an original x of 3 and an endValue x of 2 end at
            // 5. A scale, in contrast, goes to endScale itself.
            return engine::Tween::MoveLocal(GetNode(), originalValue + endValue, duration).Eased(tweenType);
        case AnimationType::Rotate:
            return engine::Tween::Rotate(GetNode(), originalValue + endValue, duration).Eased(tweenType);
        case AnimationType::Fade:
            break;
    }
    // Only a fade gets here. Its x is the final alpha, not an offset from the original one.
    return engine::Tween::Fade(GetComponent<engine::Image>(), endValue.x, duration);
}

Vec3 BaseAnimations::Value() const {
    switch (type) {
        case AnimationType::Scale:
            return GetNode().LocalScale();
        case AnimationType::Move:
            return GetNode().LocalPosition();
        case AnimationType::Rotate:
            return GetNode().LocalRotation();
        case AnimationType::Fade:
            break;
    }
    // Shaped as a Vec3 so that one field can keep the resting value of each type; Reset reads only
    // x back.
    return Vec3(GetComponent<engine::Image>()->Alpha());
}

void BaseAnimations::Reset() {
    // Cancels before writing, or a tween still running would overwrite the restored value at its
    // next step.
    engine::Tween::CancelAll(GetNode());
    switch (type) {
        case AnimationType::Scale:
            return GetNode().SetLocalScale(originalValue);
        case AnimationType::Move:
            return GetNode().SetLocalPosition(originalValue);
        case AnimationType::Rotate:
            return GetNode().SetLocalRotation(originalValue);
        case AnimationType::Fade:
            return GetComponent<engine::Image>()->SetAlpha(originalValue.x);
    }
}

} // namespace trovelle
