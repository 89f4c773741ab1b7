#pragma once

#include "game/narrative/dates/NDateModifier.hpp"

namespace trovelle {

NAMED_ENUM(NDateConditionsFlags, Boolean = 1);

/// A named switch that must have a certain value.
struct NBooleanCondition {
    bool CompareValue(std::string_view configName, bool value) const {
        return conditionName == configName && value == active;
    }

    std::string conditionName;
    bool active = false;

    DESCRIBED(NBooleanCondition);
};

/// Passes unless a condition that its flags switch on fails.
struct NDateConditionsGroup {
    bool CompareValue(std::string_view configName, bool value) const;

    NDateConditionsFlags conditionFlags{};
    NBooleanCondition internalBoolean;

    DESCRIBED(NDateConditionsGroup);
};

/// Side conditions of a date rule: they pass when any group does, and always when there is none.
struct NDateConditions {
    bool CompareValue(std::string_view configName, bool value) const;
    std::vector<NBooleanCondition> GetConditions() const;

    std::vector<NDateConditionsGroup> groups;

    DESCRIBED(NDateConditions);
};

/// A date rule that is either written in place or shared as a preset.
struct NDateModifierReference {
    bool TimeInRange(engine::DateTime moment) const { return Chosen().TimeInRange(moment); }
    engine::DateTime TimeRemaining(engine::DateTime moment) const { return Chosen().TimeRemaining(moment); }
    /// Always asks the rule that is written in place.
    int GetModifierGroupIndexInRange(engine::DateTime moment) const;
    void SetModifierGroups(std::vector<NDateModifierGroup> groups);

    // A preset is not searched: it gives the maximum date here and the minimum date for the other two.
    engine::DateTime FindNearestEndDate() const;
    engine::DateTime FindLatestEndDate() const;
    engine::DateTime FindStartDate() const;

    bool CompareCondition(std::string_view condition, bool value) const {
        return conditions.CompareValue(condition, value);
    }
    std::vector<NBooleanCondition> GetConditions() const { return conditions.GetConditions(); }

    NDateModifierReferenceMode mode = NDateModifierReferenceMode::Instance;
    NDateModifier modifierInstance;
    Ref<NDateModifierPreset> modifierPreset;
    NDateConditions conditions;

private:
    bool UsesPreset() const { return mode == NDateModifierReferenceMode::Preset; }
    const NDateModifier& Chosen() const {
        return UsesPreset() ? modifierPreset->DateModifier() : modifierInstance;
    }

    DESCRIBED(NDateModifierReference);
};

} // namespace trovelle
