#pragma once

#include "engine/ui/layout/LayoutComponent.hpp"

namespace engine {

/// A node's wishes towards the layout group on its parent.
class LayoutElement : public LayoutComponent {
public:
    static bool Ignores(const Node& node);
    /// The node's share of the room that is left over in a row or column.
    static float FlexOf(const Node& node);

    /// A negative length leaves that axis to the rectangle.
    Vec2 PreferredSize() const { return preferredSize; }
    void SetPreferredHeight(float height) { Change(preferredSize.y, height); }

private:
    bool ignore = false;
    float flex = 0;
    Vec2 preferredSize{-1};

    DESCRIBED(LayoutElement);
};

} // namespace engine
