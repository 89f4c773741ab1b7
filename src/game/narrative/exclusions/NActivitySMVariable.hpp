#pragma once

#include "game/Common.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {

NAMED_ENUM(VariableCompareOperator, Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals,
           GreaterThanOrEquals);
NAMED_ENUM(NActivitySMVariableComparisonMode, Constant, Variable);

/// Compares a saved variable with a constant or with another variable of its type.
struct NActivitySMVariable {
    /// False for a variable that is not declared, and for a text that its type cannot read.
    bool Validate() const;

    /// All the required ones hold, and one of the optional ones if there are any.
    static bool AllHold(const std::vector<NActivitySMVariable>& required,
                        const std::vector<NActivitySMVariable>& optional);

    VariableKey variableGUID;
    VariableCompareOperator compareOperator = VariableCompareOperator::Equals;
    NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
    VariableKey comparedVariableGUID;
    std::string comparedValue;

    DESCRIBED(NActivitySMVariable);
};

} // namespace trovelle
