/*
 * Moves a node along a quadratic curve, one fixed step at a time, then calls endCall and raises
 * its two events. Land cuts the flight short with the same outcome, while Interrupt hides the node
 * and raises only AnimationReset. The flag flying tells Land whether endCall is still due.
 */
#include "game/presentation/particles/CurvedAnimation.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace trovelle {

namespace {
constexpr double longestFlightSeconds = 3;
constexpr float widestSwingUnits = 1000;
} // namespace

DESCRIBE(CurvedAnimation, Component) {
    type.Field("speed", &CurvedAnimation::speed);
}

Ref<engine::Image> CurvedAnimation::mRenderer() const {
    return GetComponent<engine::Image>();
}

void CurvedAnimation::Play(Vec2 start, Vec2 target) {
    StopAllRoutines();
    SetActive(true);
    // Placed on each point in turn only to read it in the parent's space; no frame passes in
    // between.
    GetNode().SetPosition(target);
    const Vec2 localTarget = GetNode().LocalPosition();
    GetNode().SetPosition(start);
    StartRoutine(Flying(GetNode().LocalPosition(), localTarget));
}

void CurvedAnimation::PlayOnLayer(Vec2 start, Vec2 target, const std::string& layerName) {
    if (const auto canvas = GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayer(layerName);
    }
    Play(start, target);
}

Task<> CurvedAnimation::Flying(Vec2 start, Vec2 target) {
    const double deadline = engine::Time::Now() + longestFlightSeconds;
    const Vec2 control = start - Vec2(engine::Random::Range(-widestSwingUnits, widestSwingUnits), 0);
    landing = target;
    flying = true;
    // It ends on the last point of the curve that a step reaches, at the usual speed one step short of the
    // target; whoever started it takes it away a step later.
    for (float t = 0; t <= 1; t += speed) {
        // Blending twice gives the curve: from (0, 0) to (0, 200) with control (100, 0), t = 0.5
        // blends (50, 0) and (50, 100) into (50, 50).
        GetNode().SetLocalPosition(glm::mix(glm::mix(start, control, t), glm::mix(control, target, t), t));
        // Ends the flight even if speed is zero or tiny, when t would hardly grow.
        if (engine::Time::Now() > deadline) {
            break;
        }
        co_await engine::FixedStep();
    }
    flying = false;
    // Emptied before it is called, so that a new endCall set from within survives.
    std::exchange(endCall, {})();
    co_await engine::FixedStep();
    Arrive();
}

void CurvedAnimation::Arrive() {
    AnimationEnd.Raise(this);
    AnimationReset.Raise(this);
}

void CurvedAnimation::Land() {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    StopAllRoutines();
    // In the last step's wait flying is already false, so endCall is not repeated and only the
    // events follow.
    if (std::exchange(flying, false)) {
        GetNode().SetLocalPosition(landing);
        std::exchange(endCall, {})();
    }
    Arrive();
}

void CurvedAnimation::Interrupt() {
    if (GetNode().ActiveInHierarchy()) {
        SetActive(false);
        AnimationEnd.Clear();
        AnimationReset.Raise(this);
    }
}

} // namespace trovelle
