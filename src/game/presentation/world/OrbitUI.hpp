#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Circles a centre, facing the way it goes, in front of its siblings on the right and behind them on the
/// left.
class OrbitUI : public Component {
public:
    void UpdatePosition();

private:
    void Start() override;
    void Update() override;

    Ref<Node> center;
    float radius = 100;
    /// Degrees a second.
    float speed = 100;
    bool clockwise = true;
    float startAngleOffset = 0;
    float rotationOffset = 0;
    float angle = 0;

    DESCRIBED(OrbitUI);
};

} // namespace trovelle
