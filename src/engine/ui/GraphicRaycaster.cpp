#include "engine/input/Raycast.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

/// How many drawables ahead a sweep asks the memory for, so that the reads of several overlap.
constexpr size_t readAhead = 8;

bool Catches(const Graphic& graphic, Vec2 world) {
    return graphic.RaycastTarget() && graphic.IsTouchedAt(world) &&
           CanvasGroup::EffectOn(graphic.GetNode()).blocksRaycasts;
}

void AddGraphicHits(Vec2 screenPoint, const std::vector<DrawItem>& drawn, std::vector<RaycastHit>& hits) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 seenByCamera = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    const auto pointFor = [&](const DrawItem& item) {
        return item.state.space == DrawSpace::Overlay ? screenPoint : seenByCamera;
    };
    // What the list itself rules out is ruled out first: each drawable read costs a trip to memory.
    std::vector<int> near;
    for (int rank = 0; rank < std::ssize(drawn); ++rank) {
        const DrawState& state = drawn[rank].state;
        const bool seen = state.space == DrawSpace::Overlay || camera;
        if (state.onCanvas && seen && state.clip.Contains(pointFor(drawn[rank]))) {
            near.push_back(rank);
        }
    }
    for (size_t index = 0; index < near.size(); ++index) {
        if (index + readAhead < near.size()) {
            __builtin_prefetch(drawn[near[index + readAhead]].drawable);
        }
        const DrawItem& item = drawn[near[index]];
        if (!item.drawable->KeepsTreeOrder()) {
            continue;
        }
        const Vec2 world = pointFor(item);
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (graphic && Catches(*graphic, world)) {
            hits.push_back({graphic->GetNode(), Vec3(world, 0), near[index]});
        }
    }
}

const Raycaster raycaster(AddGraphicHits);

} // namespace
} // namespace engine
