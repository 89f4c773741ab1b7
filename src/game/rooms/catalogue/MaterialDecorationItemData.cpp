/*
 * Describes the two members that a material adds to those of DecorationItemData, both marked
 * Required, so that they have names as fields.
 */
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {

DESCRIBE(MaterialDecorationItemData, DecorationItemData) {
    type.Field("materialType", &MaterialDecorationItemData::materialType).Required();
    type.Field("spriteShape", &MaterialDecorationItemData::spriteShape).Required();
}

} // namespace trovelle
