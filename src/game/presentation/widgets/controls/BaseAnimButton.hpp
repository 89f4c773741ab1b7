#pragma once

#include "engine/animation/Curve.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/scene/AuthoredEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A button that squashes or grows under the finger, and repeats ever faster while it is held.
class BaseAnimButton : public Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    engine::AuthoredEvent<> onClick;
    engine::AuthoredEvent<> onDownPointer;
    engine::AuthoredEvent<> onUpPointer;
    engine::AuthoredEvent<> onAfterAnim;
    engine::AuthoredEvent<> onPressed;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void React();
    Task<> Animate();
    Task<> ScaleBetween(Vec3 from, Vec3 to);

    /// What is scaled; by default its own node.
    Ref<Node> target;
    // Over timeMaxPressed of holding, the seconds between two repeats go from the longest to the shortest.
    float minTimeCallPressed = 0.1f;
    float maxTimeCallPressed = 0.5f;
    float timeMaxPressed = 2;
    engine::Curve curveAmount;
    engine::Curve curveAnim;
    float scaleAmount = 0.9f;
    /// Of each half of the animation.
    float duration = 0.08f;
    std::string SFX_Press;
    bool onlyOnClick = false;

    bool isPressing = false;
    float heldSeconds = 0;
    float sinceRepeat = 0;
    Vec3 initalScale{1};
    engine::Routine scaling;

    DESCRIBED(BaseAnimButton);
};

} // namespace trovelle
