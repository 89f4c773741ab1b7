/*
 * Waits for the end of a frame, then bakes the listed shapes in order, skipping empty entries.
 */
#include "game/presentation/world/DisableSpriteShapes.hpp"

#include "engine/Describe.hpp"
#include "engine/render/PolygonRenderer.hpp"

namespace trovelle {

DESCRIBE(DisableSpriteShapes, Component) {
    type.Field("shapeController", &DisableSpriteShapes::shapeController);
}

Task<> DisableSpriteShapes::BakeAll() {
    co_await engine::EndOfFrame();
    for (const auto& shape : shapeController) {
        if (!shape) {
            continue;
        }
        shape->BakeMesh();
        co_await engine::NextFrame();
        // The next shape is baked in this same frame, since nothing waits in between.
        shape->StopRegenerating();
    }
}

} // namespace trovelle
