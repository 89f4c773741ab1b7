/*
 * Keeps the game clock, the real clock and the fixed-step clock, which change only in Advance and
 * TakeFixedStep and so stand still in between.
 */
#include "engine/scene/Time.hpp"

#include <algorithm>

#include "engine/base/Global.hpp"

namespace engine {
namespace {

// After a stall the game carries on from where it was instead of leaping ahead.
constexpr double longestFrameSeconds = 1.0 / 3;

struct TimeState {
    int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
};

Global<TimeState> state;

} // namespace

int64_t Time::Frame() {
    return state->frame;
}

float Time::Delta() {
    return state->delta;
}

double Time::Now() {
    return state->now;
}

float Time::RealDelta() {
    return state->realDelta;
}

double Time::RealNow() {
    return state->realNow;
}

float Time::Scale() {
    return state->scale;
}

// Negative scales become 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) {
    state->scale = std::max(scale, 0.0f);
}

void Time::Advance(double realSeconds) {
    // The cap comes before the scale: a 1 s stall at scale 2 adds 2/3 s of game time, but a full
    // second of real time.
    const double seconds = std::min(realSeconds, longestFrameSeconds) * state->scale;
    ++state->frame;
    state->delta = seconds;
    state->now += seconds;
    state->realDelta = realSeconds;
    state->realNow += realSeconds;
}

// Call it until it returns false. With game time at 0.05 it grants steps to 0.02 and 0.04, and the
// remaining 0.01 carries over.
bool Time::TakeFixedStep() {
    if (state->fixedNow + fixedDelta > state->now) {
        return false;
    }
    state->fixedNow += fixedDelta;
    return true;
}

} // namespace engine
