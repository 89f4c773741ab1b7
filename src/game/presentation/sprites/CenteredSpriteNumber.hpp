#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
class SpriteRenderer;
} // namespace engine

namespace trovelle {

/// Shows a number in the world with a sprite for each digit, centred on its node.
class CenteredSpriteNumber : public Component {
public:
    /// Leaves out the sign, and the last digits when there are too few places.
    void SetNumber(int value);

    void Validate(engine::Problems& problems) const override;

private:
    /// 0 to 9.
    std::vector<Ref<engine::Picture>> numberSprites;
    std::vector<Ref<engine::SpriteRenderer>> digitRenderers;
    float digitSpacing = 0.5f;

    DESCRIBED(CenteredSpriteNumber);
};

} // namespace trovelle
