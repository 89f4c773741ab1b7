#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Puts a thing of the world at a percentage of the screen's width.
class SetXPositionAspectRatioDependant : public Component {
public:
    /// As a place on a stage, its scale replaces that of the actor who stands there.
    bool UseAbsoluteScale() const { return useAbsoluteScale; }

private:
    void Awake() override;

    int screenRange = 0;
    bool useAbsoluteScale = false;

    DESCRIBED(SetXPositionAspectRatioDependant);
};

} // namespace trovelle
