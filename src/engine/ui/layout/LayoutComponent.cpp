#include "engine/ui/layout/LayoutComponent.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace engine {

DESCRIBE(LayoutComponent, Component) {}

void LayoutComponent::OnFieldsChanged() {
    Component::OnFieldsChanged();
    MarkDirty();
}

void LayoutComponent::MarkDirty() {
    Layout::MarkDirty(GetNode());
}

} // namespace engine
