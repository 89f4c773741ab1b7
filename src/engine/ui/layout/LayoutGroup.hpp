#pragma once

#include "engine/ui/Anchors.hpp"
#include "engine/ui/layout/Layout.hpp"
#include "engine/ui/layout/LayoutComponent.hpp"

namespace engine {

class Rect;

/// Places its active children that have a rectangle, from left to right and from top to bottom.
class LayoutGroup : public LayoutComponent, public Measurable {
public:
    Insets Padding() const { return padding; }
    void SetAlign(Anchors value) { Change(align, value); }

    virtual void Arrange(int axis) = 0;

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    std::vector<Rect*> Items() const;
    /// Its own length less the padding.
    float Room(int axis) const;
    /// How far from the left or top content of this length starts.
    float AlignedStart(int axis, float length) const;
    void Put(Rect& item, int axis, float start, float length) const;

private:
    Insets padding;
    Anchors align;
    bool reverse = false;

    DESCRIBED(LayoutGroup);
};

} // namespace engine
