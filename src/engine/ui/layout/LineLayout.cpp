/*
 * Lines children up along one axis, 0 for a row and 1 for a column, and sizes them across it
 * separately. Along the line, all lengths are settled before the first child is placed, since what
 * one child gets depends on the room that the others leave. Across it, children do not affect one
 * another. A child that flexes counts with its content's length in the preferred length, yet
 * starts from nothing when the line is arranged.
 */
#include "engine/ui/layout/LineLayout.hpp"

#include <numeric>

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
        // The first child adds no gap, as exchange hands back 0 and only then stores the spacing:
        // 10, 20 and 30 with a spacing of 5 make 70.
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

std::vector<float> LineLayout::LengthsAlong(const std::vector<Rect*>& items) const {
    std::vector<float> lengths;
    std::vector<float> flexes;
    std::vector<float> yields;
    for (const Rect* item : items) {
        flexes.push_back(LayoutElement::FlexOf(item->GetNode()));
        lengths.push_back(flexes.back() > 0 ? 0 : Layout::Measure(item->GetNode(), lineAxis));
        // In a crowded row, what took its content's width gives way, so that text wraps or shrinks; in a
        // crowded column, what took its content's height, so that text shrinks or is cut rather than run out
        // of it.
        yields.push_back(item->Stretches(lineAxis) ? lengths.back() : 0);
    }
    const float spare = Room(lineAxis) - TotalLength(lengths);
    // Spare room goes to flexing children by weight: 200 spare with flexes 1 and 3 gives 50 and
    // 150. A shortage is taken from stretching children in proportion to their length. With no
    // weights at all, lengths stay as measured.
    const std::vector<float>& weights = spare >= 0 ? flexes : yields;
    const float totalWeight = std::reduce(weights.begin(), weights.end());
    for (size_t index = 0; totalWeight > 0 && index < lengths.size(); ++index) {
        lengths[index] = std::max(lengths[index] + spare * weights[index] / totalWeight, 0.0f);
    }
    return lengths;
}

float LineLayout::TotalLength(const std::vector<float>& lengths) const {
    // The signed size keeps an empty list from wrapping round to a huge count.
    return std::reduce(lengths.begin(), lengths.end()) + spacing * (std::ssize(lengths) - 1);
}

void LineLayout::ArrangeAlong() {
    const std::vector<Rect*> items = Items();
    const std::vector<float> lengths = LengthsAlong(items);
    float start = AlignedStart(lineAxis, TotalLength(lengths));
    for (size_t index = 0; index < items.size(); ++index) {
        Put(*items[index], lineAxis, start, lengths[index]);
        start += lengths[index] + spacing;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - lineAxis;
    for (Rect* item : Items()) {
        const auto fit = item->GetComponent<ContentFit>();
        // A ContentFit on this axis overrules stretching, so the child keeps its content's length.
        const bool fills = item->Stretches(axis) && !(fit && fit->Fits(axis));
        const float length = fills ? Room(axis) : Layout::Measure(item->GetNode(), axis);
        Put(*item, axis, AlignedStart(axis, length), length);
    }
}

} // namespace engine
