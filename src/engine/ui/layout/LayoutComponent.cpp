/*
 * Field changes, enabling and disabling all mark the node for layout, and waking makes sure that
 * it has a Rect.
 */
#include "engine/ui/layout/LayoutComponent.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace engine {

DESCRIBE(LayoutComponent, Component) {}

void LayoutComponent::OnFieldsChanged() {
    Component::OnFieldsChanged();
    MarkDirty();
}

void LayoutComponent::Awake() {
    Rect::Of(GetNode());
}

void LayoutComponent::MarkDirty() {
    Layout::MarkDirty(GetNode());
}

} // namespace engine
