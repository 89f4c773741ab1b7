/*
 * Derives a drawing order from the node's height, once in Init after finding its targets and then
 * on each update.
 */
#include "game/presentation/sprites/SpriteOrder.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace trovelle {

namespace {
constexpr float ordersPerUnit = -100;
} // namespace

DESCRIBE(SpriteOrder, Component) {
    type.Field("sprite", &SpriteOrder::sprite);
    type.Field("sortingGroup", &SpriteOrder::sortingGroup);
    type.Field("offset", &SpriteOrder::offset);
}

void SpriteOrder::Init() {
    if (!sprite) {
        sprite = GetComponent<engine::SpriteRenderer>();
    }
    if (!sortingGroup) {
        sortingGroup = GetComponent<engine::SortingGroup>();
    }
    Log::Info("INIT AND UPDATE SORTING {}", Name());
    UpdateSorting();
}

void SpriteOrder::UpdateSorting() {
    // Height 1.5 gives -150 and height -2 gives 200. Heights that round to the same hundredth of a
    // unit share an order.
    const int order = static_cast<int>(std::nearbyint((GetNode().Position().y + offset) * ordersPerUnit));
    if (sprite) {
        sprite->SetSortingOrder(order);
    } else if (sortingGroup) {
        sortingGroup->SetSortingOrder(order);
    }
}

} // namespace trovelle
