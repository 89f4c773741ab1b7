/*
 * Looks up a node's LayoutElement on behalf of the layout code. A missing or disabled element
 * means the defaults: the node is not ignored, and its flex is 0.
 */
#include "engine/ui/layout/LayoutElement.hpp"

#include "engine/Describe.hpp"

namespace engine {

DESCRIBE(LayoutElement, LayoutComponent) {
    type.Field("ignore", &LayoutElement::ignore);
    type.Field("flex", &LayoutElement::flex);
    type.Field("preferredSize", &LayoutElement::preferredSize);
}

bool LayoutElement::Ignores(const Node& node) {
    const auto element = node.GetComponent<LayoutElement>();
    return element && element->Enabled() && element->ignore;
}

float LayoutElement::FlexOf(const Node& node) {
    const auto element = node.GetComponent<LayoutElement>();
    return element && element->Enabled() ? element->flex : 0;
}

} // namespace engine
