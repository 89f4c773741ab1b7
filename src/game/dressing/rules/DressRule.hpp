#pragma once

#include <memory>

#include "game/dressing/rules/DressZoneTarget.hpp"

namespace trovelle {

/// One kind of change that a dress makes to the parts of a zone.
class DressRule {
public:
    virtual ~DressRule() = default;

    /// Identifies the kind of rule.
    virtual std::string_view UniqueGUID() const = 0;
    virtual void LoadRule(const DressZoneTarget& /*target*/) const {}
    /// Only sprites and colours are undone; other values stay until another dress sets them.
    virtual void UnloadRule(const DressZoneTarget& /*target*/) const {}
    /// Takes the zone's present state as this rule's values.
    virtual void SetRule(const DressZoneTarget& /*target*/) {}

    DESCRIBED(DressRule);
};

/// What a dress does to one zone.
class DressRuleReference {
public:
    DressRuleReference() = default;
    DressRuleReference(std::vector<std::shared_ptr<DressRule>> rules, int targetID)
        : rules(std::move(rules)), targetID(targetID) {}

    const std::vector<std::shared_ptr<DressRule>>& Rules() const { return rules; }
    int TargetID() const { return targetID; }

private:
    std::vector<std::shared_ptr<DressRule>> rules;
    int targetID = 0;

    DESCRIBED(DressRuleReference);
};

} // namespace trovelle
