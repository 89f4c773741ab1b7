/*
 * Checks in each frame whether the dragged piece is in this area's room, and recolours the area's
 * tilemap only when the answer differs from that of the frame before.
 */
#include "engine/Describe.hpp"
#include "game/house/compacts/areas/CompactGridUnlockable.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

/// Brightens the cells of the area on its node while a piece of furniture is dragged over them.
class CompactGridHoverHighlighter : public Component {
    void Update() override;
    void OnDisable() override;

    bool isHovering = false;

    DESCRIBED(CompactGridHoverHighlighter);
};

DESCRIBE(CompactGridHoverHighlighter, Component) {}

void CompactGridHoverHighlighter::Update() {
    const auto grid = GetComponent<CompactGridUnlockable>();
    const auto placeable = PlaceableDecorationItemController::Dragged();
    const bool isOver =
        placeable && grid->AlreadyUnlocked() && placeable->CurrentRoom() == grid->EditableRoom();
    // exchange stores the new answer and returns the old one: false then true brightens the cells
    // once, true then true does nothing.
    if (std::exchange(isHovering, isOver) != isOver) {
        grid->HoverOnTilemapReference(isOver);
    }
}

void CompactGridHoverHighlighter::OnDisable() {
    // No further Update will notice the piece leaving, so the hover is ended here and the flag
    // cleared for the next time.
    if (std::exchange(isHovering, false)) {
        GetComponent<CompactGridUnlockable>()->DisableTilemapReference();
    }
}

} // namespace trovelle
