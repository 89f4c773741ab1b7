#include "engine/physics/Physics.hpp"

namespace engine::Physics {
namespace {

/// A collider within reach, with what orders it among the others.
struct Found {
    std::tuple<float, float, float, int> key;
    Collider* collider;
};

// How far ahead of the collider at hand a sweep asks the memory for a collider, for what it reads first,
// and for what that leads to.
constexpr size_t colliderReadAhead = 12;
constexpr size_t shapeReadAhead = 8;
constexpr size_t spriteReadAhead = 4;

/// The colliders, their nodes and their sprites lie all over memory, and a sweep that waited for each in turn
/// would spend most of a touch waiting: it asks for those ahead while it works on this one.
void ReadAheadOf(const std::vector<Collider*>& all, size_t index) {
    if (index + colliderReadAhead < all.size()) {
        __builtin_prefetch(all[index + colliderReadAhead]);
    }
    if (index + shapeReadAhead < all.size()) {
        all[index + shapeReadAhead]->ReadAhead(0);
    }
    if (index + spriteReadAhead < all.size()) {
        all[index + spriteReadAhead]->ReadAhead(1);
    }
}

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
    const std::vector<Collider*>& all = Collider::All();
    for (size_t index = 0; index < all.size(); ++index) {
        ReadAheadOf(all, index);
        Collider* const collider = all[index];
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
