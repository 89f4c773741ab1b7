#pragma once

#include "game/rooms/grid/Occupancy.hpp"

namespace trovelle {

class DecorationItemData;
class PlaceableDecorationItemController;

/// The top of a table or a cabinet: a small grid of its own, on which stackable items stand.
///
/// Its cells mirror with the carrier. Sizes are given as the room sees them, and converted here.
class StackManager : public Component {
public:
    using Item = PlaceableDecorationItemController;

    /// An item was put on any surface.
    static inline Global<Event<Ref<DecorationItemData>>> OnItemPlaced;

    /// The front surface under a point on which the player may put things; may be empty.
    static Ref<StackManager> FindStackableArea(Vec2 point);

    Ref<Item> PlaceableParent() const;
    Ref<engine::Tilemap> MainTilemap() const { return mainTilemap; }
    const std::vector<Ref<Item>>& CurrentPlaceables() const { return currentPlaceables; }
    /// The nearest carried item whose outline holds the point; of equals, the one stacked last.
    Ref<Item> TryGetClosetFurniture(Vec2 point) const;

    Vec3i CellAt(Vec2 point) const;
    /// Where a cell's corner is while the carrier is at rest.
    Vec2 CornerOf(Vec3i cell) const;
    bool CanTakeArea(const CellBox& area) const;
    /// Highlights the area at the cell under the point, and says whether it is free.
    bool FollowPlaceable(const CellBox& area, Vec2 point);
    void ClearPreviousArea();

    /// Returns everything on it to the inventory.
    void ClearStacakbles();

private:
    friend class PlaceableDecorationItemController;

    CellBox Converted(const CellBox& area) const;
    CellClaim AddStackable(Item& item);
    void RemoveStackable(Item& item);
    /// After the carrier has moved or turned.
    void UpdateStacksPositions();

    Ref<engine::Tilemap> mainTilemap;
    Ref<engine::Tilemap> selectionTilemap;
    Ref<Node> stackedFloorParent;
    std::vector<Ref<Item>> currentPlaceables;

    DESCRIBED(StackManager);
};

} // namespace trovelle
