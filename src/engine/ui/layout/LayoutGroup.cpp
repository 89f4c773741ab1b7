/*
 * Gives layout groups their common tools: the list of children to arrange, the room inside the
 * padding, and the placing of one item along one axis. Starts are measured from the left or the
 * top of that room.
 */
#include "engine/ui/layout/LayoutGroup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine {

DESCRIBE(LayoutGroup, LayoutComponent) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
    type.Field("reverse", &LayoutGroup::reverse);
}

std::vector<Rect*> LayoutGroup::Items() const {
    std::vector<Rect*> items;
    for (const auto& child : GetNode().OwnedChildren()) {
        Rect* rect = Rect::Find(*child);
        if (rect && child->ActiveSelf() && !child->IsBeingDestroyed() && !LayoutElement::Ignores(*child)) {
            items.push_back(rect);
        }
    }
    if (reverse) {
        std::ranges::reverse(items);
    }
    return items;
}

float LayoutGroup::Room(int axis) const {
    return Rect::Of(GetNode()).Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // The vertical share is flipped because starts run downwards while y runs up: a centre y of 1
    // gives share 0, the top.
    const float share = axis == 0 ? align.Center().x : 1 - align.Center().y;
    return (Room(axis) - length) * share;
}

void LayoutGroup::Put(Rect& item, int axis, float start, float length) const {
    const Bounds inner = padding.Shrink(Rect::Of(GetNode()).LocalBounds());
    item.DriveLength(axis, length);
    // Turns a start from the top into a lower edge: with the top at 50, start 10 and length 20
    // give 20.
    item.DriveEdge(axis, axis == 0 ? inner.min.x + start : inner.max.y - start - length);
}

} // namespace engine
