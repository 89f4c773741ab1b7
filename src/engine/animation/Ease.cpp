#include "engine/animation/Ease.hpp"

#include "engine/base/Math.hpp"

namespace engine {
namespace {

constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float Swing(float t) {
    return std::sin(t * 2 * pi / elasticPeriod);
}

float InBounce(float t) {
    // Four parabolas that touch the ground, each a quarter as high as the next.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

// One for each family, in the order of Ease. The out and in-out forms are mirror images of these.
constexpr float (*easesIn[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((backOvershoot + 1) * t - backOvershoot); },
    [](float t) { return -std::exp2(10 * (t - 1)) * Swing(t - 1 - elasticPeriod / 4); },
    InBounce,
};

} // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (ease == Ease::Punch) {
        return (1 - t) * (1 - t) * Swing(t / 2);
    }
    if (ease == Ease::Linear || t == 0 || t == 1) {
        return t;
    }
    if (ease == Ease::Step) {
        return 0;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = easesIn[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
