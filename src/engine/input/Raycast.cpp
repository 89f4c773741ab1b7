/*
 * Finds what lies under a screen point by asking each registered raycaster for hits, dropping
 * those that a filter rejects and sorting the rest front first.
 */
#include "engine/input/Raycast.hpp"

#include "engine/render/DrawOrder.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
namespace {

// A static within the function is made on first use, so raycasters declared at namespace scope in
// other sources can register in whatever order they are initialized.
std::vector<Raycaster::Function>& Raycasters() {
    static std::vector<Raycaster::Function> functions;
    return functions;
}

bool IsFilteredOut(const Node& node, Vec2 screenPoint) {
    return std::ranges::any_of(node.GetComponentsInParent<IRaycastFilter>(), [&](Ref<IRaycastFilter> filter) {
        return filter.As<Component>()->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint);
    });
}

} // namespace

Raycaster::Raycaster(Function addHits) {
    Raycasters().push_back(addHits);
}

std::vector<RaycastHit> RaycastAll(Vec2 screenPoint) {
    const std::vector<DrawItem>& drawn = DrawOrder::Sort();
    std::vector<RaycastHit> hits;
    for (const Raycaster::Function addHits : Raycasters()) {
        addHits(screenPoint, drawn, hits);
    }
    std::erase_if(hits, [&](const RaycastHit& hit) { return IsFilteredOut(*hit.node, screenPoint); });
    // Stable, so hits of equal rank keep the order in which they were added.
    std::ranges::stable_sort(hits, [](const RaycastHit& a, const RaycastHit& b) { return a.rank > b.rank; });
    return hits;
}

RaycastHit Raycast(Vec2 screenPoint, int skipped) {
    const std::vector<RaycastHit> hits = RaycastAll(screenPoint);
    return skipped < std::ssize(hits) ? hits[skipped] : RaycastHit();
}

} // namespace engine
