#include "engine/input/EventSystem.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Drawable.hpp"

namespace engine {
namespace {

/// Finds how far in front a collider lies at one point.
struct Ranking {
    const std::vector<DrawItem>& drawn;
    Vec2 point;

    /// A bare collider, such as a tap area beside its sprite, lies where its handler does.
    int Of(Node& node, Node& handler) const {
        const int own = Of(node);
        return own >= 0 ? own : Of(handler);
    }

    /// The place of the node's own drawable, or else of the front one below it; -1, behind all, without any.
    int Of(Node& node) const {
        int rank = OfOwnDrawable(node);
        if (rank >= 0) {
            return rank;
        }
        for (const Ref<Node> child : node.Children()) {
            // What takes touches of its own, such as a vase on a table, must not lend the table its place.
            const bool isSeparate =
                child->GetComponent<Collider>() && EventSystem::FindTouchHandler(child) == child;
            if (child->ActiveSelf() && !isSeparate && child->Layer() != "Intangible") {
                rank = std::max(rank, Of(*child));
            }
        }
        return rank;
    }

    /// Graphics do not count: a collider must not cover the buttons that float over its object.
    int OfOwnDrawable(const Node& node) const {
        const Ref<Drawable> drawable = node.GetComponent<Drawable>();
        if (!drawable || !drawable->IsActiveAndEnabled() || drawable->KeepsTreeOrder()) {
            return -1;
        }
        const int rank = DrawOrder::RankOf(node);
        return rank >= 0 && drawn[rank].state.clip.Contains(point) ? rank : -1;
    }
};

void AddColliderHits(Vec2 screenPoint, const std::vector<DrawItem>& drawn, std::vector<RaycastHit>& hits) {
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
            hits.push_back({node, Vec3(world, node.Position().z), Ranking{drawn, world}.Of(node, *handler)});
        }
    }
}

const Raycaster raycaster(AddColliderHits);

} // namespace
} // namespace engine
