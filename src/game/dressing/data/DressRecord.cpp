/*
 * Describes the identity fields that all dress records inherit and builds a readable label: full
 * id 1203 and name Hat give "(1203) Hat".
 */
#include "game/dressing/data/DressRecord.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(DressRecord, DataAsset) {
    type.Field("fullID", &DressRecord::fullID);
    type.Field("localID", &DressRecord::localID);
    type.Field("uniqueID", &DressRecord::uniqueID);
    type.Field("dataName", &DressRecord::dataName);
}

std::string DressRecord::FullDataName() const {
    return fmt::format("({}) {}", fullID, dataName);
}

} // namespace trovelle
