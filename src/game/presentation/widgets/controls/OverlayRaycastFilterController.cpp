/*
 * Decides point by point whether the overlay takes a touch, refusing it where a target contains
 * the point.
 */
#include "game/presentation/widgets/controls/OverlayRaycastFilterController.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {

DESCRIBE(OverlayRaycastFilterController, Component) {
    type.Field("passThroughTargets", &OverlayRaycastFilterController::passThroughTargets);
    type.Field("holePadding", &OverlayRaycastFilterController::holePadding);
}

void OverlayRaycastFilterController::Awake() {
    GetNode().GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
}

bool OverlayRaycastFilterController::IsRaycastLocationValid(Vec2 screenPoint) const {
    // Zero padding makes every point valid before the targets are looked at.
    return holePadding == Vec2(0) ||
           std::ranges::none_of(passThroughTargets, [screenPoint](const auto& target) {
               // Unset entries are skipped, which is why SetSingleTarget with an empty target
               // leaves no hole.
               return target && target->ContainsScreenPoint(screenPoint);
           });
}

} // namespace trovelle
