/*
 * Describes a preset look's link to its profile and its ordered dress list, adding to the fields
 * of DressRecord.
 */
#include "game/dressing/data/DressVisualData.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressProfileData.hpp"

namespace trovelle {

DESCRIBE(DressVisualData, DressRecord) {
    type.Field("parentProfile", &DressVisualData::parentProfile);
    type.Field("dressDatas", &DressVisualData::dressDatas);
}

} // namespace trovelle
