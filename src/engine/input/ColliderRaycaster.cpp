#include "engine/input/EventSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Drawable.hpp"

namespace engine {
namespace {

/// The place of the node's own drawable, or else of the front one below it; -1, behind all, without any.
/// Graphics do not count: a collider must not cover the buttons that float over its object.
int RankOf(const Node& node) {
    int rank = -1;
    for (const Ref<Drawable> drawable : node.GetComponentsInChildren<Drawable>()) {
        if (!drawable->IsActiveAndEnabled() || drawable->KeepsTreeOrder()) {
            continue;
        }
        rank = std::max(rank, DrawOrder::RankOf(drawable->GetNode()));
        if (&drawable->GetNode() == &node) {
            break;
        }
    }
    return rank;
}

/// A bare collider, such as a tap area beside its sprite, lies where its handler does.
int RankOf(Ref<Node> node, Ref<Node> handler) {
    const int own = RankOf(*node);
    return own >= 0 ? own : RankOf(*handler);
}

void AddColliderHits(Vec2 screenPoint, const std::vector<DrawItem>& /*drawn*/,
                     std::vector<RaycastHit>& hits) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec2 world = camera->ScreenToWorld(screenPoint);
    for (const Ref<Collider> collider : Physics::OverlapPointAll(world)) {
        Node& node = collider->GetNode();
        // One that only serves queries, such as a floor's, would otherwise swallow taps unseen.
        const Ref<Node> handler = EventSystem::FindTouchHandler(node);
        if (handler && camera->Sees(node.Layer())) {
            hits.push_back({node, Vec3(world, node.Position().z), RankOf(node, handler)});
        }
    }
}

const Raycaster raycaster(AddColliderHits);

} // namespace
} // namespace engine
