#pragma once

#include <optional>

#include "engine/scene/Component.hpp"

namespace engine {

/// Copies a template or a live node, with every described field, and names it with "(Clone)" at the end.
/// References within it lead to the copies. It keeps its local pose unless a world position is given, and
/// wakes inside this call.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {}, std::optional<Vec3> position = {});

Handle InstantiateWithComponent(Component& original, Ref<Node> parent, std::optional<Vec3> position);

/// Copies the component's whole node and gives the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = {}, std::optional<Vec3> position = {}) {
    return Ref<T>::FromHandle(InstantiateWithComponent(*original, parent, position));
}

} // namespace engine
