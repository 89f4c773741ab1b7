/*
 * Tests saved variables against fixed texts or other saved variables. Both sides are fetched as
 * text, and only the ordering operations parse them. The type of the tested variable decides
 * whether they are read as dates or as numbers.
 */
#include "game/economy/trading/NVarModifier.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/device/Clock.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

namespace {

using engine::DateTime;
using Operation = NewGenericVarInfo::Operation;

// An unordered result makes every comparison with zero false, so an unreadable side fails all four
// ordering operations.
template <class T>
std::partial_ordering Order(const std::optional<T>& left, const std::optional<T>& right) {
    if (!left || !right) {
        return std::partial_ordering::unordered;
    }
    return *left <=> *right;
}

std::partial_ordering Compare(const VariableBase& tested, Operation operation, const std::string& other) {
    if (tested.IdType() != VariableType::DateTime) {
        return Order(engine::ParseDouble(tested.Value()), engine::ParseDouble(other));
    }
    // For a date, "greater than 0" asks whether it lies in the future. Other operations try to
    // parse the "0" as a date.
    const bool meansNow = operation == Operation::greater && other == "0";
    return Order(DateTime::Parse(tested.Value()), meansNow ? engine::Clock::Now() : DateTime::Parse(other));
}

// Equality does not parse, so "1.0" and "1" count as different although greaterEqual holds for
// them.
bool Holds(const VariableBase& tested, Operation operation, const std::string& other) {
    switch (operation) {
        case Operation::equal:
            return tested.Value() == other;
        case Operation::different:
            return tested.Value() != other;
        case Operation::greater:
            return Compare(tested, operation, other) > 0;
        case Operation::less:
            return Compare(tested, operation, other) < 0;
        case Operation::greaterEqual:
            return Compare(tested, operation, other) >= 0;
        case Operation::lessEqual:
            return Compare(tested, operation, other) <= 0;
    }
    return false;
}

} // namespace

DESCRIBE(NewGenericVarInfo) {
    type.Field("variable", &NewGenericVarInfo::variable).Required();
    type.Field("operation", &NewGenericVarInfo::operation);
    type.Field("value", &NewGenericVarInfo::value);
    type.Field("variableToCompare", &NewGenericVarInfo::variableToCompare);
}

DESCRIBE(NVarModifier) {
    type.Field("variables", &NVarModifier::variables);
}

bool NewGenericVarInfo::Evaluate() const {
    const auto tested = SaveManager::GetPersistentVariableBase(variable);
    // An undeclared variable fails even the test for being different.
    if (!tested) {
        return false;
    }
    if (variableToCompare.IsEmpty()) {
        return Holds(*tested, operation, value);
    }
    const auto other = SaveManager::GetPersistentVariableBase(variableToCompare);
    return other && Holds(*tested, operation, other->Value());
}

bool NVarModifier::Evaluate() const {
    // An empty list passes, so a rule without tests depends on its time windows alone.
    return std::ranges::all_of(variables, &NewGenericVarInfo::Evaluate);
}

} // namespace trovelle
