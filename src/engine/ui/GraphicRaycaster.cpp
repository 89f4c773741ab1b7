#include "engine/input/Raycast.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

bool Catches(const Graphic& graphic, const DrawState& state, Vec2 world) {
    return graphic.RaycastTarget() && state.clip.Contains(world) && graphic.IsTouchedAt(world) &&
           CanvasGroup::EffectOn(graphic.GetNode()).blocksRaycasts;
}

void AddGraphicHits(Vec2 screenPoint, const std::vector<DrawItem>& drawn, std::vector<RaycastHit>& hits) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 seenByCamera = camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
    for (int rank = 0; rank < std::ssize(drawn); ++rank) {
        const DrawItem& item = drawn[rank];
        if (!item.state.onCanvas || !item.drawable->KeepsTreeOrder()) {
            continue;
        }
        const bool overlay = item.state.space == DrawSpace::Overlay;
        const Vec2 world = overlay ? screenPoint : seenByCamera;
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (graphic && (overlay || camera) && Catches(*graphic, item.state, world)) {
            hits.push_back({graphic->GetNode(), Vec3(world, 0), rank});
        }
    }
}

const Raycaster raycaster(AddGraphicHits);

} // namespace
} // namespace engine
