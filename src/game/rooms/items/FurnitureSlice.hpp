#pragma once

#include "engine/render/DrawState.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// An upright strip of a piece's picture, half a cell wide.
///
/// No single place in the drawing order suits a long piece: someone may stand before one end of it and
/// someone else, just as far from the viewer, behind the other. So each strip sorts by the foremost cell
/// under it.
class FurnitureSlice : public engine::SpriteRenderer, public engine::DrawModifier {
public:
    static constexpr float width = 0.5f;

    /// From the pivot, before any mirroring.
    float Middle() const { return (static_cast<float>(column) + 0.5f) * width; }
    void Modify(engine::DrawState& state) override;

private:
    /// Column 0 begins at the pivot.
    int column = 0;
    // The outermost strips also show whatever overhangs the footprint.
    bool isFirst = false;
    bool isLast = false;

    DESCRIBED(FurnitureSlice);
};

} // namespace trovelle
