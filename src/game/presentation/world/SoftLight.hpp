#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// A soft light of the interface that lies over the world for a while, such as the one behind the one who
/// speaks: a round picture stretched over its rectangle, opaque in its heart and fading out to its rim. A
/// bubble of the world half under that rim reads as cut in half, so the bubbles that it reaches hide while it
/// shows (BubbleInView asks), and show whole again once it goes.
class SoftLight : public Component {
public:
    /// Whether a light that shows now reaches any of the area of the screen, in pixels.
    static bool AnyReaches(const engine::Bounds& area);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Reaches(const engine::Bounds& area) const;

    DESCRIBED(SoftLight);
};

} // namespace trovelle
