/*
 * Describes the fields of a styling step by name, with items and iconTab required and Name
 * optional.
 */
#include "game/dressing/styling/StepsStyle.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace trovelle {

DESCRIBE(StepsStyle) {
    type.Field("Name", &StepsStyle::Name);
    type.Field("items", &StepsStyle::items).Required();
    type.Field("iconTab", &StepsStyle::iconTab).Required();
}

} // namespace trovelle
