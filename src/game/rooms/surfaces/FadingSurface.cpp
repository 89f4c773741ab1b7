/*
 * Replaces the spreading reveal with an even fade of the overlay, which Change has already dressed
 * and enabled.
 */
#include "game/rooms/surfaces/FadingSurface.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/PolygonRenderer.hpp"

namespace trovelle {

DESCRIBE(FadingSurface, EditableWallFloor) {}
DESCRIBE(EditableWall, FadingSurface) {}
DESCRIBE(EditableFloor, FadingSurface) {}

Task<> FadingSurface::PlaceFeedback(Ref<engine::PolygonRenderer> overlay, Vec2 /*hitPoint*/) {
    constexpr float fadeSeconds = 0.12f;
    // Change has just copied the surface's alpha, so the fade must first set it to 0.
    overlay->SetColor(overlay->GetColor().WithAlpha(0));
    co_await engine::Tween::Fade(overlay, 1, fadeSeconds);
}

} // namespace trovelle
