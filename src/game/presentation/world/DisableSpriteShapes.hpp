#pragma once

#include "game/Common.hpp"

namespace engine {
class PolygonRenderer;
} // namespace engine

namespace trovelle {

/// Bakes the meshes of shapes that never change, one a frame so that the cost is spread, and then stops their
/// regeneration.
class DisableSpriteShapes : public Component {
private:
    void Start() override { StartRoutine(BakeAll()); }
    Task<> BakeAll();

    std::vector<Ref<engine::PolygonRenderer>> shapeController;

    DESCRIBED(DisableSpriteShapes);
};

} // namespace trovelle
