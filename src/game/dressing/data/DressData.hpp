#pragma once

#include "engine/base/DateTime.hpp"
#include "game/dressing/data/DressRecord.hpp"
#include "game/dressing/rules/DressRule.hpp"

namespace trovelle {

class DressingSetData;
class DressProfileData;
class InventoryItemData;

/// One wearable: the zones that it covers and what it does to them.
class DressData : public DressRecord {
public:
    /// Local ids lie below this number and full ids do not, so a saved look can hold either.
    static constexpr int lowestFullID = 1000;

    /// Bit i stands for zone i of the profile.
    int TargetMask() const { return targetMask; }
    /// Bit i stands for exclusion i of the character.
    int ExcludeMask() const { return excludeMask; }
    /// A whole outfit, which keeps single dresses off its zones while it is worn.
    bool IsSet() const { return isSet; }
    bool Overlaps(const DressData& other) const { return (targetMask & other.targetMask) != 0; }
    Ref<DressProfileData> ParentProfile() const { return parentProfile; }
    Ref<DressingSetData> ParentDressSetData() const { return parentDressSetData; }
    Ref<trovelle::InventoryItemData> InventoryItemData() const { return inventoryItemData; }
    /// The minimum date until it was first owned.
    engine::DateTime FirstUnlockDate() const;

    /// Calls visit(rule, target) for each rule, in order, whose zone is among the targets.
    template <class Visit>
    void ForEachRule(const std::vector<DressZoneTarget>& targets, Visit visit) const {
        for (const DressRuleReference& reference : RuleReferences) {
            for (const auto& rule : reference.Rules()) {
                if (rule && static_cast<size_t>(reference.TargetID()) < targets.size()) {
                    std::invoke(visit, *rule, targets[reference.TargetID()]);
                }
            }
        }
    }

    /// Its rules of exactly this kind.
    template <class Rule>
    std::vector<Rule*> GetRuleByType() const {
        std::vector<Rule*> found;
        for (const DressRuleReference& reference : RuleReferences) {
            for (const auto& shared : reference.Rules()) {
                if (DressRule* rule = shared.get(); rule && typeid(*rule) == typeid(Rule)) {
                    found.push_back(static_cast<Rule*>(rule));
                }
            }
        }
        return found;
    }

    /// Replaces its rules with the present state of the zones that it covers.
    void CaptureRules(const DressProfileData& profile, const std::vector<DressZoneTarget>& targets);

    void Validate(engine::Problems& problems) const override;

    std::vector<DressRuleReference> RuleReferences;

private:
    Ref<DressProfileData> parentProfile;
    Ref<DressingSetData> parentDressSetData;
    Ref<trovelle::InventoryItemData> inventoryItemData;
    int targetMask = 0;
    int excludeMask = 0;
    bool isSet = false;

    DESCRIBED(DressData);
};

using DressList = std::vector<Ref<DressData>>;

/// The dresses whose whole mask is this one.
DressList DressesWithMask(DressList dresses, int mask);

/// A record that dresses can be looked up in. Each lookup gives the first match, or nothing.
class DressHolder : public DressRecord {
public:
    virtual DressList GetAllDressDatas() const = 0;
    Ref<DressData> GetDressDataByLocalID(int id) const;
    Ref<DressData> GetDressDataByFullID(int id) const;
    Ref<DressData> GetDressDataByDataName(std::string_view name) const;
    DressList GetDressDatasByTargetMask(int mask) const { return DressesWithMask(GetAllDressDatas(), mask); }
};

} // namespace trovelle
