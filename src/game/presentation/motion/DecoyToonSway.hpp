#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Now and then rocks its node from side to side, to catch the player's eye.
class DecoyToonSway : public Component {
public:
    /// A running sway uses the new values from its next step.
    void SetSway(float distance, float angleZ, float bob, float squash, float halfTime, float minPauseSec,
                 float maxPauseSec, float chaos01);
    void BeginToonSway();
    void StopToonSway();

private:
    Task<> Swaying();
    Task<> SwayStepToSide(float side);
    void TweenTo(Vec2 offset, float degrees, Vec2 scale, float seconds, bool settling);
    float Variation() const;

    float swayDistance = 0.14f;
    float swayAngleZ = 8;
    float bobAmount = 0.06f;
    float squashAmount = 0.06f;
    float halfCycleTime = 0.28f;
    float minPause = 1.2f;
    float maxPause = 2.4f;
    /// How much the size and length of a step vary, from 0 to 1.
    float chaos = 0.25f;

    engine::Routine sway;
    Vec2 basePos{0};

    DESCRIBED(DecoyToonSway);
};

} // namespace trovelle
