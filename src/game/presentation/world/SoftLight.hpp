#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A soft light of the interface that lies over the world for a while, such as the one behind the one who
/// speaks: a round picture stretched over its rectangle, opaque in its heart and fading out to its rim. A
/// bubble of the world half under that rim reads as cut in half, so the bubbles that it reaches hide while it
/// shows (BubbleInView asks), and show whole again once it goes. It reaches only as far as it can be seen:
/// beyond that the last of its fade lies over a bubble unseen, and a bubble hidden there is lost for nothing.
class SoftLight : public Component {
public:
    /// Whether a light that shows now reaches any of the area of the screen, in pixels.
    static bool AnyReaches(const engine::Bounds& area);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Reaches(const engine::Bounds& area);
    /// How far out from the middle its picture can be seen, as a share of the way to the rectangle's edge.
    float SeenReach();

    /// Worked out from the picture once it is known.
    std::optional<float> seenReach;

    DESCRIBED(SoftLight);
};

} // namespace trovelle
