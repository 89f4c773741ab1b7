/*
 * Scales a node from a fixed starting scale to an end scale, in a routine begun at each enabling.
 * Each pass draws a new delay and a new duration, and in a loop the way back takes as long as the
 * way out. Without a loop the node stays at the end scale.
 */
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Grows its node after a random pause, at a random pace; in a loop it shrinks back and starts over.
class ScallingAnim : public Component {
    void Awake() override;
    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override { StopAllRoutines(); }
    Task<> Pulse();
    Task<> ScaleBetween(Vec3 from, Vec3 to, float seconds);

    /// Starts from intScale in place of the node's own scale.
    bool setIntScale = false;
    Vec3 intScale{1};
    Vec3 endScale{1};
    float minDuration = 1;
    float maxDuration = 1;
    float minDelay = 0;
    float maxDelay = 0;
    bool loop = false;

    Vec3 initialScale{1};

    DESCRIBED(ScallingAnim);
};

DESCRIBE(ScallingAnim, Component) {
    type.Field("setIntScale", &ScallingAnim::setIntScale);
    type.Field("intScale", &ScallingAnim::intScale);
    type.Field("endScale", &ScallingAnim::endScale);
    type.Field("minDuration", &ScallingAnim::minDuration);
    type.Field("maxDuration", &ScallingAnim::maxDuration);
    type.Field("minDelay", &ScallingAnim::minDelay);
    type.Field("maxDelay", &ScallingAnim::maxDelay);
    type.Field("loop", &ScallingAnim::loop);
}

void ScallingAnim::Awake() {
    // Taken once, so a scale left by an interrupted pulse is not mistaken for the start.
    initialScale = setIntScale ? intScale : GetNode().LocalScale();
    GetNode().SetLocalScale(initialScale);
}

Task<> ScallingAnim::Pulse() {
    // Makes one pass even without a loop. The flag is read again each time, so clearing it ends
    // the routine.
    do {
        co_await engine::Seconds(engine::Random::Range(minDelay, maxDelay));
        const float seconds = engine::Random::Range(minDuration, maxDuration);
        co_await ScaleBetween(initialScale, endScale, seconds);
        if (loop) {
            co_await ScaleBetween(endScale, initialScale, seconds);
        }
    } while (loop);
}

Task<> ScallingAnim::ScaleBetween(Vec3 from, Vec3 to, float seconds) {
    // With 0.1 of 0.5 seconds gone, a growth from 1 to 2 stands at 1.2. Zero seconds skips the
    // loop and goes straight to the target.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        GetNode().SetLocalScale(engine::Lerp(from, to, elapsed / seconds));
        co_await engine::NextFrame();
    }
    GetNode().SetLocalScale(to);
}

} // namespace trovelle
