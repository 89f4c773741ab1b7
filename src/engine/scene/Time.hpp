#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's time in seconds since the game started. It stands still within a frame.
class Time {
public:
    static constexpr float fixedDelta = 0.02f;

    static int64_t Frame();
    static float Delta();
    static double Now();
    // These two ignore the scale.
    static float RealDelta();
    static double RealNow();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;

    static void Advance(double realSeconds);
    static bool TakeFixedStep();
};

} // namespace engine
