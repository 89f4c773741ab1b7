#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/physics/Collider.hpp"

namespace engine {

/// Finds the enabled colliders at a place in the world, as their nodes stand right now.
///
/// Lists come nearest first; among colliders that contain the point, the one with the lowest z, then the one
/// whose node is lowest on the screen, then the oldest. The single forms give the first of that list.
namespace Physics {

/// Names of node layers, such as {"Floor", "Walls"}. None means every layer.
using Layers = std::initializer_list<std::string_view>;

Ref<Collider> OverlapPoint(Vec2 point, Layers layers = {});
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, Layers layers = {});
Ref<Collider> OverlapCircle(Vec2 center, float radius, Layers layers = {});
/// Collider::ClosestPoint tells where each one is hit.
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, Layers layers = {});

} // namespace Physics
} // namespace engine
