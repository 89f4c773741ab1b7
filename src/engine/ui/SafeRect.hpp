#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

/// Keeps its rectangle, whose parent fills the screen, clear of notches and rounded corners.
class SafeRect : public Component {
private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    DESCRIBED(SafeRect);
};

} // namespace engine
