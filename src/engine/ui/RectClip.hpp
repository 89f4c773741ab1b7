#pragma once

#include "engine/render/DrawState.hpp"
#include "engine/ui/Anchors.hpp"

namespace engine {

/// Hides, and keeps touches from, whatever at or below its node lies outside its rectangle: sprites too.
class RectClip : public Component, public DrawModifier {
public:
    void Modify(DrawState& state) override;
    bool IsPlaced() const override { return true; }

private:
    void Awake() override;

    Insets padding;
    /// Also cuts to the opaque part of the graphic on this node, which costs draw calls.
    bool toShape = false;

    DESCRIBED(RectClip);
};

} // namespace engine
