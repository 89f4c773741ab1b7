/*
 * Hands the swatch's material to a room, and switches the swatch between its two looks.
 */
#include "game/rooms/surfaces/MaterialDecorationItemController.hpp"

#include "engine/Describe.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(MaterialDecorationItemController, Component) {
    type.Field("itemData", &MaterialDecorationItemController::itemData).Required();
    type.Field("renderer", &MaterialDecorationItemController::renderer).Required();
    type.Field("dragEdit", &MaterialDecorationItemController::dragEdit).Required();
}

void MaterialDecorationItemController::SetStyle(Ref<EditableRoom> room) {
    // The material's own type goes along with it, and the choice of surface is left to the room.
    room->SetAnyMaterial(itemData, itemData->MaterialType());
}

void MaterialDecorationItemController::SetDragEdit(bool dragging) {
    // Exactly one of the two is switched on after each call.
    dragEdit->SetActive(dragging);
    renderer->SetEnabled(!dragging);
}

} // namespace trovelle
