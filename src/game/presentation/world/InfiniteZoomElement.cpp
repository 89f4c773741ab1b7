/*
 * Runs a timer round a cycle and sets the node's scale and, if wanted, the sprite's alpha from how
 * far through the cycle it is; timeOffset lets several elements run out of step.
 */
#include "game/presentation/world/InfiniteZoomElement.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace trovelle {

DESCRIBE(InfiniteZoomElement, Component) {
    type.Field("cycleDuration", &InfiniteZoomElement::cycleDuration);
    type.Field("startScale", &InfiniteZoomElement::startScale);
    type.Field("endScale", &InfiniteZoomElement::endScale);
    type.Field("timeOffset", &InfiniteZoomElement::timeOffset);
    type.Field("spriteRenderer", &InfiniteZoomElement::spriteRenderer);
    type.Field("fadeOut", &InfiniteZoomElement::fadeOut);
}

void InfiniteZoomElement::Start() {
    timer = timeOffset;
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
}

void InfiniteZoomElement::Update() {
    if (cycleDuration <= 0) {
        return;
    }
    // The overshoot is carried into the next cycle: with a duration of 5, 4.9 plus 0.2 gives 0.1,
    // not 0.
    timer = std::fmod(timer + engine::Time::Delta(), cycleDuration);
    const float progress = timer / cycleDuration;
    GetNode().SetLocalScale(Vec3(Vec2(engine::Lerp(startScale, endScale, progress)), 1));
    if (fadeOut && spriteRenderer) {
        spriteRenderer->SetAlpha(1 - progress);
    }
}

} // namespace trovelle
