#pragma once

#include "game/Common.hpp"
#include "game/core/save/VariableKey.hpp"

namespace trovelle {

/// A test of one saved variable against a value or another variable.
struct NewGenericVarInfo {
    NESTED_ENUM(Operation, greater, less, equal, greaterEqual, lessEqual, different);

    VariableKey variable;
    Operation operation = Operation::equal;
    std::string value = "0";
    /// When given, its value takes the place of `value`.
    VariableKey variableToCompare;

    /// Equality compares texts; order compares dates or numbers. What is undeclared or unreadable fails.
    bool Evaluate() const;

    DESCRIBED(NewGenericVarInfo);
};

/// The tests on the save that a price rule asks for. All must hold.
struct NVarModifier {
    std::vector<NewGenericVarInfo> variables;

    bool Evaluate() const;

    DESCRIBED(NVarModifier);
};

} // namespace trovelle
