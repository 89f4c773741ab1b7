/*
 * Gives easing values from two catalogues. GetEaseFunc picks a function for a list entry, either
 * one chosen here or the engine's by name, and Easings::GetValue joins mode and type into the name
 * of such an entry. The enumerators' names are therefore part of the lookup, and renaming one can
 * break it.
 */
#include "game/core/tweens/Easings.hpp"

#include "engine/animation/Ease.hpp"
#include "engine/base/Math.hpp"

namespace trovelle::Vell_Framework {
namespace {

// The factor with the power 2.2 damps the swing to nothing at 1, where the result is exactly 1.
// Time is clamped first because beyond 1 that power would have a negative base and give NaN.
float Spring(float time) {
    const float t = engine::Clamp01(time);
    const float swing = std::sin(t * engine::pi * (0.2f + 2.5f * t * t * t));
    return (swing * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

/// It swings out further than the engine's.
float InOutBack(float time) {
    constexpr float overshoot = 1.70158f * 1.525f;
    // Dips below 0 before it rises: at time 0.25, half(0.5) is about -0.1. As half(1) is 0.5, the
    // two mirrored halves meet in the middle.
    const auto half = [](float t) { return t * t * ((overshoot + 1) * t - overshoot) / 2; };
    return time < 0.5f ? half(2 * time) : 1 - half(2 - 2 * time);
}

/// The engine's functions are exact at 0 and 1, where the exponential ones here fall just short.
template <engine::Ease ease>
float WithOpenEnds(float time) {
    constexpr float margin = std::numeric_limits<float>::epsilon();
    return engine::Evaluate(ease, engine::Clamp(time, margin, 1 - margin));
}

} // namespace

EaseFunction EasingCurves::GetEaseFunc(List ease) {
    switch (ease) {
        case List::Linear:
            return engine::Clamp01;
        case List::Quadratic:
            return [](float time) { return 4 * time * (1 - time); };
        case List::Clerp:
            return std::identity();
        case List::Spring:
            return Spring;
        case List::EaseInOutBack:
            return InOutBack;
        case List::EaseInExpo:
            return WithOpenEnds<engine::Ease::InExpo>;
        case List::EaseOutExpo:
            return WithOpenEnds<engine::Ease::OutExpo>;
        case List::EaseInOutExpo:
            return WithOpenEnds<engine::Ease::InOutExpo>;
        default:
            break;
    }
    // The engine has the others, under the same names without this word.
    constexpr std::string_view prefix = "Ease";
    const std::string name = engine::EnumName(ease);
    if (!name.starts_with(prefix)) {
        return {};
    }
    // "EaseInQuad" is looked up as "InQuad"; a name that the engine lacks would make value()
    // throw.
    return std::bind_front(engine::Evaluate,
                           engine::ParseEnum<engine::Ease>(name.substr(prefix.size())).value());
}

float EasingCurves::GetEaseValue(List ease, float value) {
    const EaseFunction function = GetEaseFunc(ease);
    return function ? function(value) : 0;
}

// In with Quad makes "EaseInQuad", and Basic with Linear makes "Linear". In with Linear makes
// "EaseInLinear", which is not in the list, hence -1.
float Easings::GetValue(Mode mode, Type type, float time) {
    const std::string prefix = mode == Mode::Basic ? "" : "Ease" + engine::EnumName(mode);
    const auto ease = engine::ParseEnum<EasingCurves::List>(prefix + engine::EnumName(type));
    return ease ? EasingCurves::GetEaseValue(*ease, time) : -1;
}

float Easings::ComputePunch(float amplitude, float time) {
    constexpr float period = 0.3f;
    // At time 1 the decay still leaves 1/1024 of the amplitude and the sine is not 0 there, so the
    // end is set to 0 outright.
    return time == 1 ? 0 : amplitude * std::exp2(-10 * time) * std::sin(time * 2 * engine::pi / period);
}

} // namespace trovelle::Vell_Framework
