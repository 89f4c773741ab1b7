#include "engine/physics/Physics.hpp"

namespace engine::Physics {
namespace {

/// A collider within reach, with what orders it among the others.
struct Found {
    std::tuple<float, float, float, int> key;
    Collider* collider;
};

} // namespace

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
    std::vector<Found> within;
    for (Collider* const collider : Collider::All()) {
        const Node& node = collider->GetNode();
        if (layers.size() > 0 && std::ranges::find(layers, node.Layer()) == layers.end()) {
            continue;
        }
        if (const float distance = collider->DistanceTo(center, radius); distance <= radius) {
            const Vec3 position = node.Position();
            within.push_back({{distance, position.z, position.y, collider->InstanceId()}, collider});
        }
    }
    std::ranges::sort(within, {}, &Found::key);
    std::vector<Ref<Collider>> found;
    found.reserve(within.size());
    for (const Found& each : within) {
        found.emplace_back(each.collider);
    }
    return found;
}

} // namespace engine::Physics
