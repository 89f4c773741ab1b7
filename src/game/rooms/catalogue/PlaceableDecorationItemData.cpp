/*
 * Describes what a placeable piece adds to DecorationItemData: its type and size are marked
 * Required, while the pose is not and starts as None.
 */
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(PlaceableDecorationItemData, DecorationItemData) {
    type.Field("placeableType", &PlaceableDecorationItemData::placeableType).Required();
    type.Field("itemSize", &PlaceableDecorationItemData::itemSize).Required();
    type.Field("requiredCharacterPoseEnumeration",
               &PlaceableDecorationItemData::requiredCharacterPoseEnumeration);
}

} // namespace trovelle
