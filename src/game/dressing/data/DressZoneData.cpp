/*
 * Finds a zone's parts under a node and captures their state into new rules. MakeTarget comes
 * first, and its result is what Capture reads.
 */
#include "game/dressing/data/DressZoneData.hpp"

#include "engine/Describe.hpp"
#include "game/dressing/data/DressProfileData.hpp"

namespace trovelle {

DESCRIBE(DressZoneData, DressRecord) {
    type.Field("targetName", &DressZoneData::targetName).Required();
    type.Field("parentProfile", &DressZoneData::parentProfile);
    type.Field("rules", &DressZoneData::rules);
}

DressZoneTarget DressZoneData::MakeTarget(Node& root) const {
    DressZoneTarget target(DataName(), targetName);
    target.gameObjects = DressZoneTarget::FindParts(root, targetName);
    target.GetComponents();
    return target;
}

std::vector<std::shared_ptr<DressRule>> DressZoneData::Capture(const DressZoneTarget& target) const {
    std::vector<std::shared_ptr<DressRule>> captured;
    // The zone's own rules act as templates: SetRule runs on the copies, so capturing for one
    // dress leaves the zone and earlier captures unchanged.
    engine::CopyValue(captured, rules, engine::CloneMap());
    for (const auto& rule : captured) {
        rule->SetRule(target);
    }
    return captured;
}

} // namespace trovelle
