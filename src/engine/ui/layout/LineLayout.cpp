#include "engine/ui/layout/LineLayout.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/ContentFit.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine {

DESCRIBE(LineLayout, LayoutGroup) {
    type.Field("spacing", &LineLayout::spacing);
}

DESCRIBE(RowLayout, LineLayout) {}

DESCRIBE(ColumnLayout, LineLayout) {}

float LineLayout::PreferredLength(int axis) const {
    float length = 0;
    float gap = 0;
    for (const Rect* item : Items()) {
        const float own = Layout::Measure(item->GetNode(), axis);
        length = axis == lineAxis ? length + std::exchange(gap, spacing) + own : std::max(length, own);
    }
    return length + Padding().Total()[axis];
}

void LineLayout::Arrange(int axis) {
    if (axis == lineAxis) {
        ArrangeAlong();
    } else {
        ArrangeAcross();
    }
}

void LineLayout::ArrangeAlong() {
    const std::vector<Rect*> items = Items();
    std::vector<float> lengths;
    float used = -spacing;
    float totalFlex = 0;
    for (const Rect* item : items) {
        const float flex = LayoutElement::FlexOf(item->GetNode());
        lengths.push_back(flex > 0 ? 0 : Layout::Measure(item->GetNode(), lineAxis));
        used += lengths.back() + spacing;
        totalFlex += flex;
    }
    const float spare = totalFlex > 0 ? std::max(Room(lineAxis) - used, 0.0f) : 0;
    float start = AlignedStart(lineAxis, used + spare);
    for (size_t index = 0; index < items.size(); ++index) {
        const float flex = LayoutElement::FlexOf(items[index]->GetNode());
        const float length = flex > 0 ? spare * flex / totalFlex : lengths[index];
        Put(*items[index], lineAxis, start, length);
        start += length + spacing;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - lineAxis;
    for (Rect* item : Items()) {
        const auto fit = item->GetComponent<ContentFit>();
        const bool fills = item->Stretches(axis) && !(fit && fit->Fits(axis));
        const float length = fills ? Room(axis) : Layout::Measure(item->GetNode(), axis);
        Put(*item, axis, AlignedStart(axis, length), length);
    }
}

} // namespace engine
