#include "game/dressing/data/DressingSetData.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressProfileData.hpp"

namespace trovelle {

DESCRIBE(DressingSetData, DressRecord) {
    type.Field("dressDatas", &DressingSetData::dressDatas);
    type.Field("parentProfileData", &DressingSetData::parentProfileData);
}

} // namespace trovelle
