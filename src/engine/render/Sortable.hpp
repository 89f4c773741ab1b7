#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {

/// Something with a place in the drawing order: by layer, then order, then z (the greater is behind), then
/// the tree's order. The layers are listed, back to front, in content/sorting_layers.json.
class Sortable : public Component {
public:
    const std::string& SortingLayer() const { return sortingLayer; }
    /// An unknown name is a fault, and sorts as "Default".
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    void SetSorting(std::string_view layer, int order);

    void OnFieldsChanged() override;
    bool IsPlaced() const override { return true; }
    void Validate(Problems& problems) const override;

private:
    friend class DrawOrder;

    /// Layer, order and z as one number.
    uint64_t SortKey() const;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    mutable int layerIndex = -1;
    /// Where the drawing order last kept it, so that a change to it can be followed without a search.
    mutable int drawSlot = -1;

    DESCRIBED(Sortable);
};

} // namespace engine
