/*
 * Marks a card as chosen or not, and stores the piece it placed once the choice moves away from
 * it.
 */
#include "game/house/decorationcards/DecorationItemChooseHobby.hpp"

#include "engine/Describe.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

namespace trovelle {

DESCRIBE(DecorationItemChooseHobby, DecorationItemEditRoom) {
    type.Field("selectedContainer", &DecorationItemChooseHobby::selectedContainer).Required();
}

void DecorationItemChooseHobby::ToggleSelected(bool chosen, bool ignoreRemove) {
    const bool wasChosen = std::exchange(isSelected, chosen);
    selectedContainer->SetActive(chosen);
    // Only the change from chosen to not chosen stores the piece; a repeated false does nothing.
    if (wasChosen && !chosen && !ignoreRemove && PlaceableController()) {
        PlaceableController()->StorePlaceable(true);
    }
}

} // namespace trovelle
