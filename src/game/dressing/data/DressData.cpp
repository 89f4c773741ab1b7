/*
 * Describes a dress's fields, snapshots zone state into its rules and checks its ids, and holds
 * the list filter and lookups that other dress holders share. CaptureRules writes the
 * RuleReferences that ForEachRule and GetRuleByType in the header later walk. The DressHolder
 * lookups all search whatever GetAllDressDatas returns, so a profile, a collection and a preset
 * look answer them from their own lists.
 */
#include "game/dressing/data/DressData.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "game/dressing/data/DressProfileData.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"

namespace trovelle {

DESCRIBE(DressData, DressRecord) {
    type.Field("parentProfile", &DressData::parentProfile);
    type.Field("parentDressSetData", &DressData::parentDressSetData);
    type.Field("inventoryItemData", &DressData::inventoryItemData);
    type.Field("targetMask", &DressData::targetMask);
    type.Field("excludeMask", &DressData::excludeMask);
    type.Field("isSet", &DressData::isSet);
    type.Field("RuleReferences", &DressData::RuleReferences);
}

// A dress without an item, or a date text that does not parse, yields a default DateTime rather
// than an error.
engine::DateTime DressData::FirstUnlockDate() const {
    const std::string text = inventoryItemData ? inventoryItemData->GetFirstUnlockDate() : "";
    return engine::DateTime::Parse(text).value_or(engine::DateTime());
}

// The targets must be in the profile's zone order, as MakeTargets gives them, because one index
// picks the mask bit, the zone and the target. Mask 5 (binary 101) captures zones 0 and 2 and
// skips zone 1.
void DressData::CaptureRules(const DressProfileData& profile, const std::vector<DressZoneTarget>& targets) {
    RuleReferences.clear();
    for (int zone = 0; zone < std::ssize(targets); ++zone) {
        if ((targetMask >> zone & 1) != 0) {
            RuleReferences.emplace_back(profile.DressZones().at(zone)->Capture(targets[zone]), zone);
        }
    }
}

void DressData::Validate(engine::Problems& problems) const {
    if (FullID() < lowestFullID || LocalID() >= lowestFullID) {
        problems.Add("a full id is {0} or more, and a local id is below {0}", lowestFullID);
    }
    // The lookup gives the first holder of the id, so of two dresses sharing one, the later
    // reports it. A dress that its parent profile does not list is reported too.
    if (parentProfile && parentProfile->GetDressDataByFullID(FullID()) != this) {
        problems.Add("the id {} is taken", FullID());
    }
}

// Compares whole masks, not overlap: asking for 1 leaves out a dress with mask 3. Null entries are
// dropped, so callers can dereference the result.
DressList DressesWithMask(DressList dresses, int mask) {
    std::erase_if(dresses, [mask](Ref<DressData> dress) { return !dress || dress->TargetMask() != mask; });
    return dresses;
}

Ref<DressData> DressHolder::GetDressDataByLocalID(int id) const {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::LocalID, id);
}

Ref<DressData> DressHolder::GetDressDataByFullID(int id) const {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::FullID, id);
}

Ref<DressData> DressHolder::GetDressDataByDataName(std::string_view name) const {
    return FindDressRecord(GetAllDressDatas(), &DressRecord::DataName, name);
}

} // namespace trovelle
