/*
 * Fills the list of spots from the furniture component beside it before the base class registers
 * them.
 */
#include "game/neighbours/spots/DecorationsActivityPlacer.hpp"

#include "engine/Describe.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

namespace trovelle {

DESCRIBE(DecorationsActivityPlacer, ActivityBasePlacer) {}

void DecorationsActivityPlacer::Init() {
    // The list is the placer's own, so later changes to the furniture's need another Init.
    pivots = PlaceableDeco()->Pivots();
    ActivityBasePlacer::Init();
}

Ref<PlaceableDecorationItemController> DecorationsActivityPlacer::PlaceableDeco() const {
    return GetComponent<PlaceableDecorationItemController>();
}

Ref<EditableRoom> DecorationsActivityPlacer::CurrentRoom() const {
    return PlaceableDeco()->CurrentRoom();
}

} // namespace trovelle
