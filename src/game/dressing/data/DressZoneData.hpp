#pragma once

#include "game/dressing/data/DressRecord.hpp"
#include "game/dressing/rules/DressRule.hpp"

namespace trovelle {

class DressProfileData;

/// One zone of a body. Its position in the profile is its bit in a dress's mask.
class DressZoneData : public DressRecord {
public:
    /// What the names of the zone's parts start with.
    const std::string& TargetName() const { return targetName; }
    Ref<DressProfileData> ParentProfile() const { return parentProfile; }

    /// This zone's parts on and below a node.
    DressZoneTarget MakeTarget(Node& root) const;
    /// A fresh rule of each of the zone's kinds, holding the target's present state.
    std::vector<std::shared_ptr<DressRule>> Capture(const DressZoneTarget& target) const;

    std::vector<std::shared_ptr<DressRule>> rules;

private:
    std::string targetName;
    Ref<DressProfileData> parentProfile;

    DESCRIBED(DressZoneData);
};

} // namespace trovelle
