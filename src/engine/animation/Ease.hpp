#pragma once

#include "engine/base/Enum.hpp"

namespace engine {

/// How a change is spread over its time. Step jumps at the end; Punch swings out and comes back to the start.
NAMED_ENUM(Ease, Linear, Step, Punch, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

/// How far the change has come at this share of its time, which is clamped to 0..1.
float Evaluate(Ease ease, float progress);

} // namespace engine
