/*
 * Cuts the drawing of one strip down to its own range of world x and leaves its height open.
 */
#include "game/rooms/items/FurnitureSlice.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(FurnitureSlice, engine::SpriteRenderer) {
    type.Field("column", &FurnitureSlice::column);
    type.Field("isFirst", &FurnitureSlice::isFirst);
    type.Field("isLast", &FurnitureSlice::isLast);
}

void FurnitureSlice::Modify(engine::DrawState& state) {
    constexpr float overhang = 20;
    constexpr float far = engine::DrawState::far;
    const float left = GetNode().LocalToWorld({isFirst ? -overhang : Middle() - width / 2, 0, 0}).x;
    const float right = GetNode().LocalToWorld({isLast ? overhang : Middle() + width / 2, 0, 0}).x;
    // Mirroring swaps the ends, so they are sorted first: unmirrored, column 2 spans 1.0 to 1.5
    // from the pivot.
    state.ClipTo({{std::min(left, right), -far}, {std::max(left, right), far}});
}

} // namespace trovelle
