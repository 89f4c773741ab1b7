#pragma once

#include <functional>

#include "engine/base/Enum.hpp"

// The utility library's two catalogues of easing functions, over the engine's.
namespace trovelle::Vell_Framework {

using EaseFunction = std::function<float(float)>;

/// The functions by a plain number.
struct EasingCurves {
    /// Quadratic rises to 1 at the middle and falls back; Clerp changes nothing.
    NESTED_ENUM(List, Linear, Quadratic, Clerp, Spring, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic,
                EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
                EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
                EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseInBounce, EaseOutBounce,
                EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic,
                EaseInOutElastic);

    /// Empty for a number outside the list.
    static EaseFunction GetEaseFunc(List ease);
    /// 0 for a number outside the list.
    static float GetEaseValue(List ease, float value);
};

/// The same functions by family and mode.
struct Easings {
    NESTED_ENUM(Type, Nothing = 0, Linear = 1 << 10, Quadratic = 1 << 11, Spring = 1 << 13, Quad = 1 << 14,
                Cubic = 1 << 15, Quart = 1 << 16, Quint = 1 << 17, Sine = 1 << 18, Expo = 1 << 19,
                Circ = 1 << 20, Bounce = 1 << 21, Back = 1 << 22, Elastic = 1 << 23, Everything = 16772096);
    NESTED_ENUM(Mode, Nothing = 0, Basic = 2, In = 4, Out = 8, InOut = 16, Everything = 30);

    /// -1 when the family has no such mode.
    static float GetValue(Mode mode, Type type, float time);
    static float ComputePunch(float amplitude, float time);
};

} // namespace trovelle::Vell_Framework
