/*
 * Packs a component's layer, order and z into one unsigned key, so that comparing two keys settles
 * the layer first, then the order, then the depth. The layer's index comes from its name's place
 * in the sorting_layers document and is cached, with -1 meaning that SortKey must look it up
 * again.
 */
#include "engine/render/Sortable.hpp"

#include <bit>

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/DrawState.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {
namespace {

std::optional<int> FindLayer(std::string_view name) {
    const std::vector<Json>& layers = Assets::Document("sorting_layers").Items();
    const auto found = std::ranges::find(layers, name, &Json::AsText);
    return found == layers.end() ? std::nullopt : std::optional(static_cast<int>(found - layers.begin()));
}

/// Maps floats to unsigned numbers in the same order.
uint32_t Ordered(float value) {
    constexpr uint32_t sign = 1u << 31;
    // Adding zero turns a negative zero into the positive one.
    const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
    // Negative floats grow in bits as they fall in value, so all their bits are flipped: -1 gives
    // 0x407FFFFF, below the 0xBF800000 of 1.
    return bits & sign ? ~bits : bits | sign;
}

} // namespace

DESCRIBE(Sortable, Component) {
    type.Field("sortingLayer", &Sortable::sortingLayer);
    type.Field("sortingOrder", &Sortable::sortingOrder);
}

DESCRIBE(SortingGroup, Sortable) {}

DESCRIBE(SortedCanvas, Sortable) {}

void Sortable::SetSortingLayer(std::string_view name) {
    if (name == sortingLayer) {
        return;
    }
    SceneChanges::Note();
    sortingLayer = name;
    layerIndex = FindLayer(name).value_or(-1);
    if (layerIndex < 0) {
        Log::Fault("{}: there is no sorting layer \"{}\"", DebugName(), name);
    }
}

void Sortable::SetSortingOrder(int order) {
    if (order != sortingOrder) {
        SceneChanges::Note();
    }
    sortingOrder = order;
}

void Sortable::SetSorting(std::string_view layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

void Sortable::OnFieldsChanged() {
    // The name may have been replaced without SetSortingLayer, so the old index cannot be kept.
    layerIndex = -1;
    Component::OnFieldsChanged();
}

void Sortable::Validate(Problems& problems) const {
    if (!FindLayer(sortingLayer)) {
        problems.Add("there is no sorting layer \"{}\"", sortingLayer);
    }
}

uint64_t Sortable::SortKey() const {
    constexpr int orderLimit = 1 << 23;
    if (layerIndex < 0) {
        const auto found = FindLayer(sortingLayer);
        layerIndex = found ? *found : FindLayer("Default").value_or(0);
    }
    // Clamped and shifted, the order fits 24 bits and cannot spill into the layer's: order 0
    // becomes 8388608.
    const uint64_t order = Clamp(sortingOrder, -orderLimit, orderLimit - 1) + orderLimit;
    // Inverting the z part gives a greater z the smaller key.
    return static_cast<uint64_t>(layerIndex) << 56 | order << 32 | ~Ordered(GetNode().Position().z);
}

} // namespace engine
