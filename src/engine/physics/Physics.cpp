#include "engine/physics/Physics.hpp"

namespace engine::Physics {

Ref<Collider> OverlapPoint(Vec2 point, Layers layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, Layers layers) {
    return OverlapCircleAll(point, 0, layers);
}

Ref<Collider> OverlapCircle(Vec2 center, float radius, Layers layers) {
    const std::vector<Ref<Collider>> all = OverlapCircleAll(center, radius, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, Layers layers) {
    std::map<std::tuple<float, float, float, int>, Ref<Collider>> ordered;
    for (const Ref<Collider> collider : Collider::All()) {
        const Node& node = collider->GetNode();
        if (layers.size() > 0 && std::ranges::find(layers, node.Layer()) == layers.end()) {
            continue;
        }
        if (const float distance = collider->DistanceTo(center, radius); distance <= radius) {
            ordered[{distance, node.Position().z, node.Position().y, collider->InstanceId()}] = collider;
        }
    }
    std::vector<Ref<Collider>> found;
    for (const auto& [key, collider] : ordered) {
        found.push_back(collider);
    }
    return found;
}

} // namespace engine::Physics
